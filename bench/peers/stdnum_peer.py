"""python-stdnum's checks on the comparison's inputs, timed as check_rate is.

usage: stdnum_peer.py card|cpfcnpj INPUTS VERDICTS  (prints validations per second)
"""
import sys
import time

from stdnum import luhn
from stdnum.br import cnpj, cpf

PASSES = 7


def cpf_or_cnpj(text):
    return cpf.is_valid(text) or cnpj.is_valid(text)


def main():
    kind, inputs_path, verdicts_path = sys.argv[1:4]
    check = luhn.is_valid if kind == "card" else cpf_or_cnpj
    with open(inputs_path, encoding="ascii") as f:
        inputs = f.read().splitlines()
    times = []
    for _ in range(PASSES):
        start = time.perf_counter()
        verdicts = [check(s) for s in inputs]
        times.append(time.perf_counter() - start)
    times.sort()
    with open(verdicts_path, "w", encoding="ascii") as f:
        f.writelines("1\n" if v else "0\n" for v in verdicts)
    print(round(len(inputs) / times[PASSES // 2]))


if __name__ == "__main__":
    main()
