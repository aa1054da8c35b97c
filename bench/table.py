"""Prints bench/run's table of figures (Markdown) from what the runs left.

usage: table.py FIGURES LATER_JSON CHECKS_JSON
"""
import json
import sys


def medians(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            out[b["run_name"].replace("/manual_time", "")] = b
    return out


def main():
    figures_path, later_path, checks_path = sys.argv[1:4]
    fig = {}
    with open(figures_path, encoding="ascii") as f:
        for line in f:
            name, value = line.strip().split("|")
            fig[name] = float(value)
    later = medians(later_path)
    checks = medians(checks_path)

    def us(name):
        b = later[name]
        assert b["time_unit"] == "us"
        return b["real_time"]

    per_key = later["BM_KeystrokeToEntryLine"]["per_keystroke"] * 1e6
    per_key_painted = later["BM_KeystrokeToPaintedEntryLine"]["per_keystroke"] * 1e6
    rows = [
        ("First capture: dlopen to form exposed and painted (median, fresh processes)",
         f"{fig['first_capture_ms']:.1f} ms", ""),
        ("Baseline: 57 plain Qt widgets, same geometry, created and shown",
         f"{fig['first_capture_baseline_ms']:.1f} ms", ""),
        ("First capture / baseline", f"{fig['first_capture_ratio']:.2f}x", "<= 1.3x"),
        ("Later capture: reset + show to exposed and painted (median)", f"{us('BM_ResetAndShow'):.0f} us", "< 1000 us"),
        ("  of which the reset (InicializaForm) alone", f"{us('BM_ResetOnly'):.1f} us", ""),
        ("Keystroke: QKeyEvent to updated entry line (median)", f"{per_key:.2f} us", "< 50 us"),
        ("Keystroke: QKeyEvent to entry line repainted (median)", f"{per_key_painted:.1f} us", ""),
        ("Card core, 100 000 inputs (Google Benchmark)",
         f"{checks['BM_RuvoCardCore']['items_per_second'] / 1e6:.1f} M/s", ""),
        ("CPF/CNPJ core with the host's checks, 100 000 inputs (Google Benchmark)",
         f"{checks['BM_CpfOrCnpjCore']['items_per_second'] / 1e6:.1f} M/s", ""),
    ]
    for kind, label, peers in (("card", "Card", ("python-stdnum", "fast-luhn")),
                               ("cpfcnpj", "CPF/CNPJ", ("python-stdnum", "cpf-cnpj-validator", "brazilian-utils"))):
        rows.append((f"{label} core, compare_validators", f"{fig[kind + '_ours_rate'] / 1e6:.1f} M/s", ""))
        for p in peers:
            rows.append((f"  {p}: rate, and ours as a multiple of it",
                         f"{fig[f'{kind}_{p}_rate'] / 1e6:.2f} M/s, {fig[f'{kind}_{p}_ratio']:.1f}x", ""))
    rows += [
        ("Peak RSS: bare Qt program showing one dialog", f"{fig['rss_bare_mib']:.1f} MiB", ""),
        ("Peak RSS: till, 1 capture", f"{fig['rss_till_1_mib']:.1f} MiB", ""),
        ("Peak RSS: till, 10 000 captures in one process", f"{fig['rss_till_many_mib']:.1f} MiB", ""),
        ("  difference, 10 000 captures against 1", f"{fig['rss_growth_kib']:+.0f} KiB", "no growth"),
    ]
    print("| Figure | Measured | Goal |")
    print("|---|---:|---|")
    for name, value, goal in rows:
        print(f"| {name.replace('  ', '&nbsp;&nbsp;')} | {value} | {goal} |")


if __name__ == "__main__":
    main()
