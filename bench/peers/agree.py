"""Compares every peer's verdicts with ours, input by input, and prints the rates.

usage: agree.py card|cpfcnpj INPUTS OUR_RATE OUR_VERDICTS (PEER RATE VERDICTS)...

Each input falls in one class, worked out from the text alone. A peer may
disagree with us only in a class where its rule is known to differ, listed
below with the reason; any other disagreement is a fault and the exit status
is 1.
"""
import os
import sys
from collections import Counter

CARD_PREFIX = "629897"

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


def main():
    kind, inputs_path, our_rate, our_path = sys.argv[1:5]
    rest = sys.argv[5:]
    peers = [(rest[i], float(rest[i + 1]), rest[i + 2]) for i in range(0, len(rest), 3)]
    with open(inputs_path, encoding="ascii") as f:
        inputs = f.read().splitlines()
    ours = read_verdicts(our_path)
    classify = card_class if kind == "card" else cpfcnpj_class
    classes = [classify(s, v) for s, v in zip(inputs, ours)]
    our_rate = float(our_rate)

    title = "card number (16 digits, prefix 629897, Luhn)" if kind == "card" else "CPF or CNPJ"
    print(f"{title}: {len(inputs)} inputs, {sum(ours)} valid by our rule")
    print("  inputs by class: " + ", ".join(f"{c} {n}" for c, n in sorted(Counter(classes).items())))
    print(f"  {'checker':<22}{'validations/s':>16}{'ours is':>12}")
    print(f"  {'ours (C++ core)':<22}{our_rate:>16,.0f}{'':>12}")
    failed = False
    notes = []
    for name, rate, path in peers:
        theirs = read_verdicts(path)
        if len(theirs) != len(inputs):
            print(f"  {name}: {len(theirs)} verdicts for {len(inputs)} inputs")
            failed = True
            continue
        print(f"  {name:<22}{rate:>16,.0f}{our_rate / rate:>11.1f}x")
        figure(f"{kind}_{name}_rate", f"{rate:.0f}")
        figure(f"{kind}_{name}_ratio", f"{our_rate / rate:.1f}")
        differ = Counter(c for c, a, b in zip(classes, ours, theirs) if a != b)
        if not differ:
            notes.append(f"  {name}: agrees with ours on all {len(inputs)} inputs")
            continue
        agree = len(inputs) - sum(differ.values())
        notes.append(f"  {name}: agrees on {agree} inputs; differs on:")
        for cls, n in sorted(differ.items()):
            reason = KNOWN_DIFFERENCES.get((name, cls))
            notes.append(f"    {cls}: {n} ({reason if reason else 'UNEXPECTED: no known rule difference explains this'})")
            failed = failed or reason is None
    figure(f"{kind}_ours_rate", f"{our_rate:.0f}")
    print("\n".join(notes))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
