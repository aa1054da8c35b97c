"""python-stdnum's checks on the comparison's inputs, timed as check_rate is.

usage: stdnum_peer.py card|cpf|cnpj|cpfcnpj INPUTS VERDICTS PASSES
(prints the seconds of each pass over the texts in memory)
"""
import sys
import time

from stdnum import luhn
from stdnum.br import cnpj, cpf


def cpf_or_cnpj(text):
    return cpf.is_valid(text) or cnpj.is_valid(text)


CHECKS = {"card": luhn.is_valid, "cpf": cpf.is_valid, "cnpj": cnpj.is_valid, "cpfcnpj": cpf_or_cnpj}


def main():
    kind, inputs_path, verdicts_path, passes = sys.argv[1:5]
    check = CHECKS[kind]
    with open(inputs_path, encoding="ascii") as f:
        inputs = f.read().splitlines()
    times = []
    for _ in range(int(passes)):
        start = time.perf_counter()
        verdicts = [check(s) for s in inputs]
        times.append(time.perf_counter() - start)
    with open(verdicts_path, "w", encoding="ascii") as f:
        f.writelines("1\n" if v else "0\n" for v in verdicts)
    print("\n".join(f"{t:.9f}" for t in times))


if __name__ == "__main__":
    main()
