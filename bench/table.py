"""Prints bench/run's figures (Markdown) from what one run left: when and
where the run was made, the table of figures, the first capture's phases and
the short summary. bench/run writes it to bench/FIGURES.md as well.

usage: table.py FIGURES LATER_JSON CHECKS_JSON [HEADER]

Each row: the figure, its goal, ours, the baseline or best peer it is set
against, the ratio, and the one-minute load average when its section ended.
HEADER, when given, is the line that says when and on what machine the run
was made.
"""
import json
import sys

PHASES = ("dlopen", "build (to the window's creation)", "show() to first expose", "expose to painted")
PHASE_COLUMNS = (("package", "the package"), ("drawn", "drawn, in process"), ("plugin", "drawn, as a plug-in"),
                 ("lean", "leaner drawn, in process"))

CPF_PEERS = ("cpf-cnpj-validator", "brazilian-utils")


def medians(path, aggregate="median"):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == aggregate:
            out[b["run_name"].replace("/manual_time", "")] = b
    return out


def main():
    figures_path, later_path, checks_path = sys.argv[1:4]
    fig = {}
    with open(figures_path, encoding="ascii") as f:
        for line in f:
            name, value = line.rstrip("\n").split("|", 1)
            try:
                fig[name] = float(value)
            except ValueError:
                fig[name] = value  # a text, such as the call a peer was timed through
    later = medians(later_path)
    later_cv = medians(later_path, "cv")
    checks = medians(checks_path)
    rows = []

    def row(name, goal, ours, other, ratio, section):
        load = fig.get(f"load_{section}")
        rows.append((name, goal, ours, other, ratio, "" if load is None else f"{load:.1f}"))

    def us(name):
        assert later[name]["time_unit"] == "us"
        return later[name]["real_time"]

    def cv(name):
        """The spread of the repetitions, as a fraction of their mean."""
        return later_cv[name]["real_time"]

    def mps(value):
        return f"{value / 1e6:.1f} M/s"

    def first(key, name, goal=""):
        row(name, goal, f"{fig[key + '_ms']:.1f} ms", f"{fig[key + '_baseline_ms']:.1f} ms",
            f"{fig[key + '_ratio']:.2f}x", "first_capture")

    first("first_capture_warm_reader",
          "First capture, fonts and image reader warm (text drawn in the form's fonts and a BMP decoded before the "
          "clock, as a running till has): dlopen to form exposed and painted, against the form drawn in plain Qt "
          f"(its picture differs from the form's in {fig['first_capture_look_differs_pct']:.2f}% of pixels), "
          "created and shown (medians; ratio: median of per-pair ratios)", "<= 1.10x")
    first("first_capture_warm", "  the same, fonts warm, image reader cold")
    first("first_capture_reader", "  the same, fonts cold, image reader warm")
    first("first_capture", "  the same, fonts and image reader cold (loaded inside the measured interval on both sides)",
          "<= 1.10x")
    first("first_capture_warm_reader_plugin",
          "  fonts and image reader warm, against the same drawn form as a plug-in, dlopen to painted", "<= 1.10x")
    first("first_capture_lean",
          "  fonts and image reader warm, against a leaner drawn form (the pictures drawn as decoded, captions placed "
          f"once; its picture differs from the form's in {fig['first_capture_lean_look_differs_pct']:.2f}% of pixels)",
          "<= 1.20x")
    first("first_capture_bevelled",
          "  fonts and image reader warm, against the earlier baseline: 57 bevelled Fusion widgets on black, no pictures")
    first("first_capture_process",
          "First capture in a fresh process, fonts and image reader cold: main's start to the first painted frame, "
          "against the drawn form's process", "<= 1.3x")
    row("Resident memory the first capture adds (loading the package and showing the form), fonts and image reader "
        "warm, against the drawn form's (medians)", "", f"{fig['first_capture_rss_kib']:.0f} KiB",
        f"{fig['first_capture_rss_baseline_kib']:.0f} KiB", "", "first_capture")
    row("First capture after PreparaDadosRuvo at start-up, against a later capture (fresh processes, fonts and image "
        "reader warm; medians)", "<= 1.20x", f"{fig['first_capture_prepared_ms'] * 1000:.0f} us",
        f"{fig['first_capture_prepared_baseline_ms'] * 1000:.0f} us", f"{fig['first_capture_prepared_ratio']:.2f}x",
        "first_capture")
    row("Later capture: reset + show to exposed and painted (median)", "< 1000 us", f"{us('BM_ResetAndShow'):.0f} us",
        "", "", "later")
    row("  of which the reset (InicializaForm) alone", "", f"{us('BM_ResetOnly'):.1f} us", "", "", "later")
    row("Keystroke: QKeyEvent to updated entry line (median)", "< 50 us",
        f"{later['BM_KeystrokeToEntryLine']['per_keystroke'] * 1e6:.2f} us", "", "", "later")
    form_key = later["BM_KeystrokeToPaintedEntryLine"]["per_keystroke"] * 1e6
    plain_key = later["BM_PlainQtKeystrokeToPaintedEntryLine"]["per_keystroke"] * 1e6
    # Two medians of n repetitions, each spread by its cv: a ratio further
    # from 1 than about twice their combined standard error is a difference.
    reps = later["BM_KeystrokeToPaintedEntryLine"]["repetitions"]
    resolves = 2 * (cv("BM_KeystrokeToPaintedEntryLine") ** 2 + cv("BM_PlainQtKeystrokeToPaintedEntryLine") ** 2) ** 0.5
    resolves /= reps ** 0.5
    row("Keystroke in process: QKeyEvent to entry line repainted, against a plain-Qt window of the same 57 widgets "
        f"whose key handler appends the digit (medians of {reps} repetitions in random order; "
        f"the figure tells apart ratios beyond 1 +/- {resolves:.2f})", "", f"{form_key:.1f} us",
        f"{plain_key:.1f} us", f"{form_key / plain_key:.2f}x", "later")
    if "keystroke_pixels_ratio" in fig:
        row("Keystroke to pixels on Xvfb: XTest key to XDamage report, against a plain Qt window with one label "
            "(medians; one frame is 16 667 us)", "<= 1.2x", f"{fig['keystroke_pixels_form_us']:.0f} us",
            f"{fig['keystroke_pixels_baseline_us']:.0f} us", f"{fig['keystroke_pixels_ratio']:.2f}x",
            "keystroke_pixels")
    else:
        row("Keystroke to pixels on Xvfb", "<= 1.2x", "not measured", "", "", "keystroke_pixels")

    def against(kind, peers):
        best = max((p for p in peers if f"{kind}_{p}_best" in fig), key=lambda p: fig[f"{kind}_{p}_best"])
        return best, fig[f"{kind}_{best}_best"], fig[f"{kind}_{best}_ratio"]

    checks_rows = (
        ("card", "Card rule, 100 000 shuffled card texts, against fast-luhn", ("fast-luhn",), ">= 12x"),
        ("cpf", "CPF/CNPJ rule with the host's CPFOk, CGCOk, 100 000 shuffled CPF texts, against the fastest "
                "peer's CPF check", CPF_PEERS, ">= 7x"),
        ("cnpj", "The same rule, 100 000 shuffled CNPJ texts, against the fastest peer's CNPJ check", CPF_PEERS,
         ">= 30x"),
        ("cpfcnpj", "The same rule, 100 000 shuffled CPF and CNPJ texts, against the fastest peer's cpf || cnpj",
         CPF_PEERS, ""),
        ("cnpj-lettered", "The same rule, 100 000 shuffled CNPJs with letters, against the fastest peer's CNPJ check "
                          "that knows them", CPF_PEERS, ""),
    )
    for kind, label, peers, goal in checks_rows:
        best, rate, ratio = against(kind, peers)
        ours = "card" if kind == "card" else "rule"
        row(f"{label} (ours: median pass; {best}, `{fig[f'{kind}_{best}_call']}`: best pass)", goal,
            mps(fig[f"{kind}_{ours}_median"]),
            f"{mps(rate)} ({best})", f"{ratio:.1f}x", "compare")
        if f"{kind}_ceiling_median" in fig:
            row("  ceiling: the same rule with no host calls", "", mps(fig[f"{kind}_ceiling_median"]),
                f"{mps(rate)} ({best})", f"{fig[f'{kind}_ceiling_median'] / rate:.1f}x", "compare")
    row("  python-stdnum on the same lists (best pass): card, CPF, CNPJ, mixed", "",
        ", ".join(f"{fig[f'{k}_python-stdnum_ratio']:.0f}x" for k in ("card", "cpf", "cnpj", "cpfcnpj")), "", "",
        "compare")
    if "instr_card" in fig:
        row("Instructions and mispredicted branches per check (callgrind): card, CPF, CNPJ, mixed, lettered", "",
            ", ".join(f"{fig[f'instr_{k}']:.0f} / {fig[f'mispredict_{k}']:.2f}"
                      for k in ("card", "cpf", "cnpj", "cpfcnpj", "cnpj-lettered")),
            "", "", "compare")
    row("Card rule, Google Benchmark, the same card texts", "",
        mps(checks["BM_RuvoCardCore"]["items_per_second"]), "", "", "checks")
    row("CPF/CNPJ rule with the host's checks, Google Benchmark, the same mixed texts", "",
        mps(checks["BM_CpfOrCnpjCore"]["items_per_second"]), "", "", "checks")
    row("Peak RSS: till, 1 capture, against a bare Qt program showing one dialog", "",
        f"{fig['rss_till_1_mib']:.1f} MiB", f"{fig['rss_bare_mib']:.1f} MiB", "", "memory")
    captures = int(fig["growth_captures"])
    row(f"Heap in use (mallinfo2) over {captures:,} captures in one process after 200 unmeasured, each a card typed "
        "and confirmed".replace(",", " "), "no growth", f"{fig['heap_growth_bytes']:+.0f} bytes",
        "", f"{fig['heap_growth_per_capture']:.2f} bytes a capture", "memory")
    row("  resident size over the same captures", "", f"{fig['rss_growth_kib']:+.0f} KiB", "", "", "memory")

    if len(sys.argv) > 4:
        print("# Figures of one run of bench/run")
        print()
        print(sys.argv[4])
        print()
    print("| Figure | Goal | Ours | Baseline or best peer | Ratio | Load |")
    print("|---|---|---:|---:|---:|---:|")
    for name, *cells in rows:
        name = name.replace("|", "\\|").replace("  ", "&nbsp;&nbsp;")
        print(f"| {name} | " + " | ".join(cells) + " |")

    if "phase_package_0_us" in fig:
        print()
        print("The first capture's phases, fonts and image reader warm: median microseconds / minor page faults "
              "over the rounds, and instructions from one run of each probe under callgrind "
              f"(`bench_first_capture`; load {fig.get('load_first_capture', 0):.1f}).")
        print()
        print("| Phase | " + " | ".join(title for _, title in PHASE_COLUMNS) + " |")
        print("|---|" + "---:|" * len(PHASE_COLUMNS))
        for i, phase in enumerate(PHASES):
            cells = []
            for key, _ in PHASE_COLUMNS:
                instr = fig.get(f"phase_{key}_{i}_instr")
                cells.append(f"{fig[f'phase_{key}_{i}_us']:.0f} us / {fig[f'phase_{key}_{i}_faults']:.0f} / " +
                             (f"{instr:.2f} M" if instr is not None else "-"))
            print(f"| {phase} | " + " | ".join(cells) + " |")

    # The README's short summary, from the same figures.
    card = against("card", ("fast-luhn",))
    cpf = against("cpf", CPF_PEERS)
    cnpj = against("cnpj", CPF_PEERS)
    print()
    print(f"Summary: first capture {fig['first_capture_warm_reader_ratio']:.2f}x the form drawn in plain Qt with "
          f"fonts and image reader warm ({fig['first_capture_warm_reader_ms']:.1f} ms; "
          f"{fig['first_capture_warm_reader_plugin_ratio']:.2f}x it as a plug-in), "
          f"{fig['first_capture_prepared_ratio']:.2f}x a later capture after PreparaDadosRuvo, "
          f"{fig['first_capture_ratio']:.2f}x both cold, {fig['first_capture_process_ratio']:.2f}x in a fresh process; "
          f"later capture {us('BM_ResetAndShow'):.0f} us; ", end="")
    if "keystroke_pixels_ratio" in fig:
        print(f"keystroke to pixels {fig['keystroke_pixels_form_us'] / 1000:.2f} ms, "
              f"{fig['keystroke_pixels_ratio']:.2f}x plain Qt; ", end="")
    print(f"checks {card[2]:.1f}x {card[0]} (card), {cpf[2]:.1f}x {cpf[0]} (CPF), {cnpj[2]:.1f}x {cnpj[0]} (CNPJ); "
          f"memory {fig['heap_growth_per_capture']:.2f} bytes of heap a capture over {captures} captures.")


if __name__ == "__main__":
    main()
