"""Runs our checks and the peers' on the same inputs in interleaved rounds,
prints each checker's median and best pass, and compares every peer's
verdicts with ours, input by input.

usage: compare.py BUILD_DIR WORK_DIR PEERS_DIR [ROUNDS]

Every round runs, for each kind of input, our checker and then each peer, in
a fresh process each; a process makes several passes over the texts in
memory. "ceiling" is the CPF/CNPJ rule with no host calls. Drift on the machine and a peer's run-to-run swings (a JIT's
good and bad starts) thus touch every checker alike. Our ratio to a peer is
our median pass against the peer's best pass: the peer at its best.

Each input falls in one class, worked out from the text alone. A peer may
disagree with us only in a class where its rule is known to differ, listed
below with the reason; any other disagreement is a fault and the exit status
is 1.
"""
import os
import statistics
import subprocess
import sys
from collections import Counter

CARD_PREFIX = "629897"
PYTHON = os.environ.get("PYTHON", "/usr/bin/python3")
HERE = os.path.dirname(os.path.abspath(__file__))

# kind -> (title, our checkers, peers)
KINDS = {
    "card": ("card number (16 digits, prefix 629897, Luhn)", ["card"], ["python-stdnum", "fast-luhn"]),
    "cpf": ("CPF list, the module's CPF/CNPJ rule against each peer's CPF check", ["rule", "ceiling"],
            ["python-stdnum", "cpf-cnpj-validator", "brazilian-utils"]),
    "cnpj": ("CNPJ list, the module's CPF/CNPJ rule against each peer's CNPJ check", ["rule", "ceiling"],
             ["python-stdnum", "cpf-cnpj-validator", "brazilian-utils"]),
    "cpfcnpj": ("CPF and CNPJ mixed, against each peer's cpf || cnpj", ["rule", "ceiling"],
                ["python-stdnum", "cpf-cnpj-validator", "brazilian-utils"]),
    # Of the peers, only cpf-cnpj-validator knows CNPJs with letters.
    "cnpj-lettered": ("CNPJs with letters, the module's CPF/CNPJ rule against cpf-cnpj-validator's CNPJ check",
                      ["rule", "ceiling"], ["cpf-cnpj-validator"]),
}
# Passes per process: python-stdnum takes about a second per pass.
PASSES = {"python-stdnum": 1}
DEFAULT_PASSES = 5

# (peer, class) -> how the peer's rule differs there.
KNOWN_DIFFERENCES = {
    ("python-stdnum", "other prefix, Luhn holds"): "Luhn only: no issuer prefix",
    ("python-stdnum", "other length, Luhn holds"): "Luhn only: any length",
    ("fast-luhn", "other prefix, Luhn holds"): "Luhn only: no issuer prefix",
    ("fast-luhn", "other length, Luhn holds"): "Luhn only: any length",
    ("python-stdnum", "one repeated digit"): "accepts 11111111111 and the like, whose check digits hold (all zeros refused)",
    ("python-stdnum", "punctuated"): "strips . - / and blanks before checking",
    ("cpf-cnpj-validator", "punctuated"): "strips every non-digit before checking",
    ("brazilian-utils", "punctuated"): "strips every non-digit before checking",
    ("cpf-cnpj-validator", "lower-case letters"): "takes lower-case letters for upper-case ones",
}


def card_class(s, ours):
    if not s.isdigit() or not s.isascii():
        return "non-digit"
    if len(s) != 16:
        return "other length, Luhn holds"
    if not s.startswith(CARD_PREFIX):
        return "other prefix, Luhn holds"
    return "valid" if ours else "wrong check digit"


def cpfcnpj_class(s, ours):
    if s.isascii() and s.isalnum() and not s.isdigit():
        if ours:
            return "valid CNPJ with letters"
        if not s[12:].isdigit():
            return "letter in a check digit"
        return "lower-case letters" if s != s.upper() else "wrong check digit"
    if not (s.isdigit() and s.isascii()):
        return "punctuated"
    if len(s) not in (11, 14):
        return "other length"
    if len(set(s)) == 1:
        return "one repeated digit"
    if ours:
        return "valid CPF" if len(s) == 11 else "valid CNPJ"
    return "wrong check digit"


def figure(name, value):
    """Records a figure for bench/run's table when it asks for them."""
    path = os.environ.get("MOX_FIGURES_FILE")
    if path:
        with open(path, "a", encoding="ascii") as f:
            f.write(f"{name}|{value}\n")


def read_verdicts(path):
    with open(path, encoding="ascii") as f:
        return [line == "1" for line in f.read().splitlines()]


def command(build, checker, kind, inputs, verdicts):
    passes = str(PASSES.get(checker, DEFAULT_PASSES))
    if checker in ("card", "rule", "ceiling"):
        return [f"{build}/bin/check_rate", checker, inputs, verdicts, passes]
    if checker == "python-stdnum":
        return [PYTHON, f"{HERE}/stdnum_peer.py", kind, inputs, verdicts, passes]
    return ["node", f"{HERE}/node_peers.mjs", checker, kind, inputs, verdicts, passes]


def main():
    build, work, peers_dir = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    os.environ["MOX_PEERS_DIR"] = peers_dir
    subprocess.run([f"{build}/bin/bench_inputs", work], check=True)
    inputs = {k: open(f"{work}/{k}.txt", encoding="ascii").read().splitlines() for k in KINDS}
    passes = {(k, c): [] for k, (_, ours, peers) in KINDS.items() for c in ours + peers}
    for _ in range(rounds):
        for kind, (_, ours, peers) in KINDS.items():
            for checker in ours + peers:
                out = subprocess.run(command(build, checker, kind, f"{work}/{kind}.txt", f"{work}/{kind}.{checker}"),
                                     check=True, capture_output=True, text=True).stdout
                passes[(kind, checker)] += [float(t) for t in out.split()]

    failed = False
    print(f"{rounds} interleaved rounds; our ratio is our median pass against the peer's best pass")
    for kind, (title, ours, peers) in KINDS.items():
        texts = inputs[kind]
        n = len(texts)
        rate = {c: (n / statistics.median(passes[(kind, c)]), n / min(passes[(kind, c)])) for c in ours + peers}
        verdicts = {c: read_verdicts(f"{work}/{kind}.{c}") for c in ours + peers}
        mine = verdicts[ours[0]]
        classify = card_class if kind == "card" else cpfcnpj_class
        classes = [classify(s, v) for s, v in zip(texts, mine)]
        print(f"\n{title}: {n} inputs, {sum(mine)} valid by our rule")
        print("  inputs by class: " + ", ".join(f"{c} {k}" for c, k in sorted(Counter(classes).items())))
        print(f"  {'checker':<22}{'passes':>7}{'median M/s':>12}{'best M/s':>10}{'ours is':>9}")
        for c in ours + peers:
            med, best = rate[c]
            ratio = "" if c in ours else f"{rate[ours[0]][0] / best:>8.1f}x"
            print(f"  {c:<22}{len(passes[(kind, c)]):>7}{med / 1e6:>12.2f}{best / 1e6:>10.2f}{ratio}")
            figure(f"{kind}_{c}_median", f"{med:.0f}")
            figure(f"{kind}_{c}_best", f"{best:.0f}")
            if c not in ours:
                figure(f"{kind}_{c}_ratio", f"{rate[ours[0]][0] / best:.2f}")
        for c in ours[1:] + peers:
            theirs = verdicts[c]
            if len(theirs) != n:
                print(f"  {c}: {len(theirs)} verdicts for {n} inputs")
                failed = True
                continue
            differ = Counter(cls for cls, a, b in zip(classes, mine, theirs) if a != b)
            if not differ:
                print(f"  {c}: agrees with ours on all {n} inputs")
                continue
            print(f"  {c}: agrees on {n - sum(differ.values())} inputs; differs on:")
            for cls, k in sorted(differ.items()):
                reason = None if c in ours else KNOWN_DIFFERENCES.get((c, cls))
                print(f"    {cls}: {k} ({reason if reason else 'UNEXPECTED: no known rule difference explains this'})")
                failed = failed or reason is None
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
