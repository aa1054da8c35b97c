"""Runs our checks and the peers' on the same inputs in interleaved rounds,
prints each checker's median and best pass, and compares every peer's
verdicts with ours, input by input.

usage: compare.py BUILD_DIR WORK_DIR PEERS_DIR [ROUNDS]

Every round runs, for each kind of input, our checker and then each peer, in
a fresh process each; a process makes several passes over the texts in
memory, each text a string of its own. "ceiling" is the CPF/CNPJ rule with no host calls. Drift on the machine and a peer's run-to-run swings (a JIT's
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

# kind -> (title, our checkers, peers' calls). A peer may offer several
# public calls for a kind; each runs, and the peer's figure is its fastest
# call whose verdicts differ from ours only where its rule is known to.
KINDS = {
    "card": ("card number (16 digits, prefix 629897, Luhn)", ["card"], ["python-stdnum", "fast-luhn"]),
    "cpf": ("CPF list, the module's CPF/CNPJ rule against each peer's CPF check", ["rule", "ceiling"],
            ["python-stdnum", "cpf-cnpj-validator", "cpf-cnpj-validator-strict", "brazilian-utils"]),
    "cnpj": ("CNPJ list, the module's CPF/CNPJ rule against each peer's CNPJ check", ["rule", "ceiling"],
             ["python-stdnum", "cpf-cnpj-validator", "cpf-cnpj-validator-strict", "brazilian-utils"]),
    "cpfcnpj": ("CPF and CNPJ mixed, against each peer's cpf || cnpj", ["rule", "ceiling"],
                ["python-stdnum", "cpf-cnpj-validator", "cpf-cnpj-validator-strict", "brazilian-utils"]),
    # python-stdnum 1.18 has no CNPJ with letters; brazilian-utils knows them
    # only in its version-2 mode.
    "cnpj-lettered": ("CNPJs with letters, the module's CPF/CNPJ rule against each peer's CNPJ check",
                      ["rule", "ceiling"], ["cpf-cnpj-validator", "cpf-cnpj-validator-strict", "brazilian-utils-v2"]),
}
# Each call: the peer it belongs to, and the call as a caller writes it.
CALLS = {
    "python-stdnum": ("python-stdnum", {"card": "luhn.is_valid(s)", "cpf": "br.cpf.is_valid(s)",
                                        "cnpj": "br.cnpj.is_valid(s)",
                                        "cpfcnpj": "cpf.is_valid(s) or cnpj.is_valid(s)"}),
    "fast-luhn": ("fast-luhn", {"card": "luhn(s)"}),
    "cpf-cnpj-validator": ("cpf-cnpj-validator", {"cpf": "cpf.isValid(s)", "cnpj": "cnpj.isValid(s)",
                                                  "cpfcnpj": "cpf.isValid(s) || cnpj.isValid(s)",
                                                  "cnpj-lettered": "cnpj.isValid(s)"}),
    "cpf-cnpj-validator-strict": ("cpf-cnpj-validator", {
        "cpf": "cpf.isValid(s, true)", "cnpj": "cnpj.isValid(s, true)",
        "cpfcnpj": "cpf.isValid(s, true) || cnpj.isValid(s, true)", "cnpj-lettered": "cnpj.isValid(s, true)"}),
    "brazilian-utils": ("brazilian-utils", {"cpf": "isValidCpf(s)", "cnpj": "isValidCnpj(s)",
                                            "cpfcnpj": "isValidCpf(s) || isValidCnpj(s)"}),
    "brazilian-utils-v2": ("brazilian-utils", {"cnpj-lettered": "isValidCnpj(s, {version: 2})"}),
}
# Passes per process: python-stdnum takes about a second per pass.
PASSES = {"python-stdnum": 1}
DEFAULT_PASSES = 5

# (peer, class) -> how the peer's rule differs there; it holds for every
# call of that peer.
KNOWN_DIFFERENCES = {
    ("python-stdnum", "other prefix, Luhn holds"): "Luhn only: no issuer prefix",
    ("python-stdnum", "other length, Luhn holds"): "Luhn only: any length",
    ("fast-luhn", "other prefix, Luhn holds"): "Luhn only: no issuer prefix",
    ("fast-luhn", "other length, Luhn holds"): "Luhn only: any length",
    ("python-stdnum", "one repeated digit"): "accepts 11111111111 and the like, whose check digits hold (all zeros refused)",
    ("python-stdnum", "punctuated"): "strips . - / and blanks before checking",
    ("cpf-cnpj-validator", "punctuated"): "strips the mask (strict) or every other character before checking",
    ("brazilian-utils", "punctuated"): "strips every non-digit before checking",
    ("cpf-cnpj-validator", "lower-case letters"): "takes lower-case letters for upper-case ones (not strict)",
    ("brazilian-utils", "lower-case letters"): "takes lower-case letters for upper-case ones (version 2)",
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
        print(f"  {'checker':<27}{'passes':>7}{'median M/s':>12}{'best M/s':>10}{'ours is':>9}  call")
        for c in ours + peers:
            med, best = rate[c]
            ratio = "" if c in ours else f"{rate[ours[0]][0] / best:>8.1f}x"
            call = f"  {CALLS[c][1][kind]}" if c in CALLS else ""
            print(f"  {c:<27}{len(passes[(kind, c)]):>7}{med / 1e6:>12.2f}{best / 1e6:>10.2f}{ratio:>9}{call}")
            if c in ours:
                figure(f"{kind}_{c}_median", f"{med:.0f}")
        agreeing = set()
        for c in ours[1:] + peers:
            theirs = verdicts[c]
            if len(theirs) != n:
                print(f"  {c}: {len(theirs)} verdicts for {n} inputs")
                failed = True
                continue
            differ = Counter(cls for cls, a, b in zip(classes, mine, theirs) if a != b)
            if not differ:
                print(f"  {c}: agrees with ours on all {n} inputs")
                agreeing.add(c)
                continue
            print(f"  {c}: agrees on {n - sum(differ.values())} inputs; differs on:")
            explained = True
            for cls, k in sorted(differ.items()):
                reason = None if c in ours else KNOWN_DIFFERENCES.get((CALLS[c][0], cls))
                print(f"    {cls}: {k} ({reason if reason else 'UNEXPECTED: no known rule difference explains this'})")
                explained = explained and reason is not None
            failed = failed or not explained
            if explained:
                agreeing.add(c)
        # Per peer, its fastest call (best pass) among those that agree.
        for peer in dict.fromkeys(CALLS[c][0] for c in peers):
            calls = [c for c in peers if CALLS[c][0] == peer and c in agreeing]
            if not calls:
                continue
            fastest = max(calls, key=lambda c: rate[c][1])
            best = rate[fastest][1]
            print(f"  {peer} at its fastest: {CALLS[fastest][1][kind]}, {best / 1e6:.2f} M/s, ours is "
                  f"{rate[ours[0]][0] / best:.1f}x")
            figure(f"{kind}_{peer}_best", f"{best:.0f}")
            figure(f"{kind}_{peer}_ratio", f"{rate[ours[0]][0] / best:.2f}")
            figure(f"{kind}_{peer}_call", CALLS[fastest][1][kind])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
