#!/usr/bin/env python3
"""Gathers the "@bench {json}" lines of the benchmark logs in a results folder
into report.json and report.md. Used by bench/run.sh."""

import argparse
import json
import math
import pathlib
import re
import sys

# The sections of the report, in order: benchmark, heading, what it covers.
SECTIONS = [
    ("bench_mapping", "Provider JSON: decode + map", "100,000 movies and 100,000 channels against QJsonDocument::fromJson alone"),
    ("bench_client", "Provider request end to end", "get_vod_streams with 100,000 movies from the panel double through the client: wall time, stall of the client's thread, peak memory"),
    ("bench_syncwriter", "Catalogue replacement jobs", "100,000 movies, 30,000 series, 20,000 channels against the sqlite3 tool"),
    ("bench_xtreamsync", "Full Xtream Codes sync", "blocking sync from the panel double (pauses 0), longest GUI-thread stall (a pass of the event loop, wall time less the thread's waits for a processor), peak memory against the largest reply"),
    ("bench_sessionstop", "Leaving a playlist during a large write", "a switch to another playlist and a quit during an M3U import of 100,000 entries over 80,000 stored (and its file preparation) and during an Xtream Codes sync of 100,000 movies: longest GUI-thread stall from the switch or quit until its wait ends, worst of the steps it is left at"),
    ("bench_pagewrites", "The window's writes during a sync", "a film playing in the detail page and the hearts and the favourites' clearing clicked through a silent sync of 150,000 items, and a browsed playlist page left by a switch during a silent M3U import of 100,000 entries over 80,000: longest GUI-thread stall; the program's own window closed and the program sent SIGTERM at the same steps: its main thread's time to the end of the process"),
    ("bench_m3u", "M3U parse", "100,000 and 1,000,000 entries against a bare line reader and the npm iptv-playlist-parser (same file in memory, node)"),
    ("bench_m3uimport", "M3U download, parse and import", "100,000 entries from 127.0.0.1 against curl, a bare line reader and the sqlite3 tool"),
    ("bench_xmltv", "Guide reader", "10,000 to 1,000,000 programmes, and a guide without zones, against a bare QXmlStreamReader walk; the full reader's peak memory"),
    ("bench_epgworker", "Guide refresh", "500,000-programme gzip guide against zcat and a bare walk; 250 MB and 1 GB guides in bounded memory"),
    ("bench_inflate", "Gzip bomb", "1 MiB of gzip inflating to 1 GiB, refused at a 512 MiB cap: peak memory of the M3U download, of the guide's refresh and of a first guide against the cap"),
    ("bench_catalogue", "Catalogue reads", "folded search over 200,000 rows and deep pages per sort code, GUI-thread budget"),
    ("bench_search", "Search while typing", "the search view on 200,000 movies, 30,000 series and 20,000 channels: database and model work per keystroke against the plain LIKE query of the same shape, chips on screen, memory of \"Unlimited\""),
    ("bench_theme", "Appearance change", "theme and accent switches over 2,000 bound labels and styled buttons against a bare setStyleSheet loop, and the icon cache's hit rate"),
    ("bench_themeapply", "Theme Apply in a long session", "Apply of another theme from the settings dialog after five playlists were browsed (a Categories panel of 100,000 groups among them) and every settings pane visited, the first visit of that Categories panel after Apply and Apply with it on screen, against the same Apply in a fresh session: longest GUI-thread pass"),
    ("bench_detailtheme", "Theme switch on a long series", "a series' detail page of 1,000 episode cards: a switch on screen against the window's repaint freeze and palette alone with the cards unpainted, and the page's next show after a switch made away against a show with nothing changed: longest GUI-thread pass; a card's paint in CPU time"),
    ("bench_postergrid", "Poster grid", "one category of 200,000 movies: the first page in each order, pages deep in the category, scrolling to the end, poster-cache hits while flinging"),
    ("bench_livepane", "Live pane", "20,000 channels with 500,000 guide programmes: showing the category, the all-channels search per keystroke on the GUI thread, the longest stalls while building and scrolling"),
    ("bench_longnames", "Names of a million characters", "a live channel, a movie and a category whose stored names are 1,000,000 characters, shown and painted in the live pane, the poster grid and the category column; an M3U playlist holding one such name imported: longest GUI-thread pass"),
    ("bench_settingsdialog", "Settings dialog", "opening the dialog with every control loaded and Apply with nothing changed, GUI thread until the screen caught up; building it reported beside"),
    ("bench_epgsettings", "Guide settings", "the guide settings panel over 500,000 programmes on 20,000 channels: first load and the cache figures' refresh on the GUI thread, the background count"),
    ("bench_liveoverlays", "Live overlays", "the guide drawer over 500 channels for 7 days (reload, day switch) and the channel card on a 20,000-channel category, GUI thread"),
    ("bench_hiddencategories", "Hidden categories", "the settings tab over 5,000 M3U groups: first build, a reload with nothing changed, the bulk action, GUI thread; 100,000 groups: Continue, the panel, and the Channels tab opened with all of them hidden"),
    ("bench_imagecache", "Image cache", "posters from a local server, from disk and from memory; pruning 70,000 files"),
    ("bench_requestoptions", "Request options", "options built per second with settings files of several sizes"),
    ("bench_logger", "Logger", "handler throughput from eight threads and the longest wait on its lock"),
    ("bench_logsdialog", "Log viewer", "1,000,000 lines from eight threads with the viewer following: longest GUI-thread pass, records waiting, growth of the heap in use (resident growth beside)"),
    ("bench_engine", "Engine helpers", "libVLC log-line sanitising and media-option building per call"),
    ("bench_videoplayback", "Video playback", "1080p60 clip in a 1280x720 video widget under Xvfb: CPU per second of playback against libVLC's own X11 output and against decoding alone, GUI-thread time per frame (reported, no limit)"),
    ("bench_multiscreen", "Multi-screen", "four 720p live tiles under Xvfb: GUI-thread CPU per second of playback, the longest stall of an event-loop pass from the window's close, its standby included, through the four players' shutdown (wall time less the GUI thread's waits for a processor and the renderer's while it was blocked on them), its wall time beside, and how long the GUI thread waits in the drain's passes in all (sleeping, blocking or polling)"),
    ("bench_openlatency", "Opening a live channel", "20 switches between two live MPEG-TS channels over HTTP (served by a process of their own) with the playlist's own caching, play to the first picture on the screen: the player against a bare libVLC player with the same options and its own output, both read from the screen, median (limit 1.2x) and worst"),
]


# The figures each benchmark prints with a limit when run as bench/run.sh runs it.
# A figure of this list that a benchmark did not print, or printed without its
# limit, fails the run.
EXPECTED = {
    "bench_mapping": ["mapping.vod.decode_map", "mapping.vod.peak_vs_body", "mapping.live.decode_map",
                      "mapping.live.peak_vs_body"],
    "bench_syncwriter": ["syncwriter.movies.first", "syncwriter.movies.second", "syncwriter.series.first",
                         "syncwriter.series.second", "syncwriter.live.first", "syncwriter.live.second",
                         "syncwriter.page_query_during_sync"],
    "bench_xtreamsync": ["xtreamsync.stall", "xtreamsync.peak"],
    "bench_sessionstop": ["sessionstop.m3u.switch", "sessionstop.m3u.quit", "sessionstop.xtream.switch",
                          "sessionstop.xtream.quit"],
    "bench_pagewrites": ["pagewrites.film_during_sync", "pagewrites.hearts_during_sync", "pagewrites.leave_switch",
                         "pagewrites.quit_close", "pagewrites.quit_sigterm"],
    "bench_m3u": ["m3u.peer", "m3u.peer.1000000"],
    "bench_m3uimport": ["m3uimport.import", "m3uimport.stall", "m3uimport.peak"],
    "bench_xmltv": ["xmltv.parse.10000", "xmltv.parse.100000", "xmltv.parse.500000", "xmltv.parse.1000000",
                    "xmltv.parse_growth", "xmltv.parse_zoneless", "xmltv.epg_peak"],
    "bench_epgworker": ["epgworker.stall", "epgworker.size250.peak", "epgworker.size1024.peak"],
    "bench_inflate": ["inflate.m3u.peak", "inflate.guide.peak", "inflate.guide_first.peak"],
    "bench_search": ["search.names.read_ahead_stall", "search.limit100.keystroke_model_stall",
                     "search.limit100.keystroke_first_model_stall", "search.limit100.keystroke_screen_worst",
                     "search.unlimited.keystroke_model_stall", "search.unlimited.keystroke_first_model_stall",
                     "search.unlimited.keystroke_screen_worst"],
    "bench_postergrid": ["postergrid.scroll_step_slowest"]
    + [f"postergrid.sort{sort}.{page}" for sort in range(7) for page in ("first_page", "second_page")],
    "bench_livepane": ["livepane.show.first_screen", "livepane.show.fill_pass", "livepane.scroll.stall",
                       "livepane.search.read_ahead_pass", "livepane.search.keystroke_max"],
    "bench_catalogue": [f"catalogue.{kind}.{type}" for kind in ("search", "search_miss")
                        for type in ("live", "movie", "series")],
    "bench_longnames": ["longnames.paint", "longnames.import"],
    "bench_settingsdialog": ["settingsdialog.open", "settingsdialog.apply"],
    "bench_themeapply": ["themeapply.long_session", "themeapply.many_groups_shown",
                         "themeapply.settings_tab_after_apply", "themeapply.categories_after_apply",
                         "themeapply.categories_catch_up", "themeapply.categories_shown"],
    "bench_detailtheme": ["detailtheme.switch_shown", "detailtheme.show_after_switch", "detailtheme.card_paint"],
    "bench_epgsettings": ["epgsettings.first_load", "epgsettings.refresh_cache_info"],
    "bench_liveoverlays": ["liveoverlays.drawer.reload", "liveoverlays.drawer.day_switch",
                           "liveoverlays.card.open_stall"],
    "bench_hiddencategories": ["hiddencategories.first_build", "hiddencategories.first_build_pass",
                               "hiddencategories.reload_unchanged", "hiddencategories.bulk",
                               "hiddencategories.bulk_pass"]
    + [f"hiddencategories.many_{part}" for part in ("continue", "first_build", "scroll", "switch", "switch_worst",
                                                             "bulk", "reload_unchanged", "reload_changed")]
    + ["hiddencategories.all_hidden_open", "hiddencategories.all_shown_open"],
    "bench_logsdialog": ["logsdialog.flood.longest_pass", "logsdialog.flood.missing", "logsdialog.flood.growth"],
    "bench_videoplayback": ["videoplayback.gui_per_frame", "videoplayback.paint_worst"],
    "bench_multiscreen": ["multiscreen.drain_pass", "multiscreen.drain_wait"],
    "bench_openlatency": ["openlatency.median"],
}

# Figures each benchmark must print that are reported without a limit.
REPORTED = {
    "bench_epgworker": ["epgworker.store"],
    "bench_logsdialog": ["logsdialog.flood.resident_growth"],
    "bench_hiddencategories": [f"hiddencategories.{part}_pass_wall"
                               for part in ("many_continue", "many_first_build", "many_scroll", "many_switch",
                                            "many_bulk", "many_reload_unchanged", "many_reload_changed",
                                            "all_hidden_open", "all_shown_open")],
    "bench_search": ["search.unlimited.two_letters_chips"],
    "bench_videoplayback": ["videoplayback.first_paint"],
}


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool) and math.isfinite(value)


def malformed(figure):
    """What is wrong with one parsed figure, or None."""
    if not isinstance(figure, dict):
        return "not an object"
    if not isinstance(figure.get("id"), str) or not figure["id"]:
        return "no id"
    if not isinstance(figure.get("title"), str):
        return "no title"
    if not is_number(figure.get("value")):
        return f"value is not a number ({figure.get('value')!r})"
    for key in ("baseline", "ratio", "limit", "ratio_limit", "median"):
        if key in figure and not is_number(figure[key]):
            return f"{key} is not a number ({figure[key]!r})"
    if "limit" in figure and figure.get("limit_on") not in ("ratio", "value"):
        return f"a limit on neither the ratio nor the value ({figure.get('limit_on')!r})"
    if "pass" in figure and not isinstance(figure["pass"], bool):
        return f"pass is not true or false ({figure['pass']!r})"
    return None


def has_limit(figure):
    return "limit" in figure or "ratio_limit" in figure


def ratio_of(figure):
    """The value over its baseline, computed here; None without a baseline above 0."""
    baseline = figure.get("baseline")
    return figure["value"] / baseline if is_number(baseline) and baseline > 0 else None


def verdict(figure):
    """Whether a figure with a limit holds it, from its value, baseline and limits
    alone: the flag the benchmark printed is not taken on trust. A limit on the
    ratio that has no baseline to divide by does not hold."""
    ratio = ratio_of(figure)
    holds = True
    if "limit" in figure:
        checked = ratio if figure["limit_on"] == "ratio" else figure["value"]
        holds = checked is not None and checked <= figure["limit"]
    if "ratio_limit" in figure:
        holds = holds and ratio is not None and ratio <= figure["ratio_limit"]
    return holds


def number(value, unit=""):
    if value is None:
        return ""
    if unit == "MiB" or abs(value) < 10:
        text = f"{value:.2f}" if abs(value) < 10 else f"{value:.1f}"
    else:
        text = f"{value:.0f}"
    return f"{text} {unit}".strip()


def read_time(path):
    """Wall seconds, peak kilobytes and exit status from the time file."""
    if not path.exists():
        return None
    lines = path.read_text().split("\n")
    if lines and lines[0].strip() == "missing":
        return {"missing": True}
    if lines and lines[0].strip() == "build failed":
        return {"missing": True, "build_failed": True}
    wall = peak = status = None
    for line in lines:
        match = re.fullmatch(r"\s*([0-9.]+) ([0-9]+)\s*", line)
        if match:
            wall, peak = float(match.group(1)), int(match.group(2))
        elif re.fullmatch(r"\s*-?[0-9]+\s*", line):
            status = int(line)
    return {"missing": False, "wall_s": wall, "peak_mib": peak / 1024 if peak else None, "status": status}


def main(arguments=None):
    """Writes the report of a results folder; the runner's exit status. `arguments`
    are the command line's (sys.argv's by default)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("results")
    parser.add_argument("--build-seconds", type=int, default=0)
    parser.add_argument("--run-seconds", type=int, default=0)
    parser.add_argument("--cores", type=int, default=0)
    options = parser.parse_args(arguments)
    folder = pathlib.Path(options.results)

    report = {"build_seconds": options.build_seconds, "run_seconds": options.run_seconds,
              "cores": options.cores, "benchmarks": []}
    md = ["# Data-path benchmark report", ""]
    md.append(f"Built in {options.build_seconds} s, ran in {options.run_seconds} s on {options.cores} cores. "
              "Every ratio is the figure over its baseline measured in the same run; a limit bounds the ratio "
              "where there is one, else the value.")
    md.append("")
    machine_file = folder / "machine.json"
    if machine_file.exists():
        machine = json.loads(machine_file.read_text())
        report["machine"] = machine
        per_page = machine["first_touch_ms"] * 1000 / machine["pages"]
        md.append(f"Fresh memory on this machine: the first write into 256 MiB of new pages took "
                  f"{machine['first_touch_ms']:.0f} ms ({per_page:.1f} µs a page), the second "
                  f"{machine['second_touch_ms']:.0f} ms. Stages that fill much new memory (inflating, "
                  "parsing into rows, copying a whole body) pay the first figure; where it is large, "
                  "`--hugepages` shows the same run with the heap on huge pages."
                  + (" **This run used huge pages.**" if machine.get("hugepages") else ""))
        md.append("")
    failed = []
    # A benchmark the runner ran but this table does not know still reaches the
    # report, under its own name, with its limits: none can slip past the verdict.
    known = {name for name, _, _ in SECTIONS}
    sections = list(SECTIONS)
    for path in sorted(folder.glob("*.time")):
        if path.stem not in known:
            sections.append((path.stem, path.stem, "a benchmark without a heading in bench/report.py"))
    for name, heading, covers in sections:
        log = folder / f"{name}.log"
        timing = read_time(folder / f"{name}.time")
        entry = {"benchmark": name, "heading": heading, "figures": []}
        md += [f"## {heading}", "", f"`{name}`: {covers}.", ""]
        if timing is None:
            entry["state"] = "not run"
            md += ["Not run.", ""]
            report["benchmarks"].append(entry)
            continue
        if timing.get("build_failed"):
            entry["state"] = "build failed"
            md += ["**Did not build** (see `bench/results/build.txt`).", ""]
            failed.append(f"{name}: did not build")
            report["benchmarks"].append(entry)
            continue
        if timing.get("missing"):
            entry["state"] = "missing"
            md += ["**Missing:** the runner names it, but no such benchmark was built.", ""]
            failed.append(f"{name}: missing")
            report["benchmarks"].append(entry)
            continue
        entry.update({k: timing[k] for k in ("wall_s", "peak_mib", "status")})
        entry["state"] = "ok" if timing["status"] == 0 else "failed"
        text = log.read_text(errors="replace") if log.exists() else ""
        problems = []
        seen = set()
        for line in text.split("\n"):
            if not line.startswith("@bench "):
                continue
            try:
                figure = json.loads(line[len("@bench "):])
            except json.JSONDecodeError:
                problems.append(f"malformed figure line: {line[:120]}")
                continue
            fault = malformed(figure)
            if fault is None and figure["id"] in seen:
                fault = "printed twice"
            if fault is not None:
                problems.append(f"{figure.get('id', '?') if isinstance(figure, dict) else '?'}: {fault}")
                continue
            seen.add(figure["id"])
            entry["figures"].append(figure)
        # Every figure the benchmark is known for must be there: one it never
        # printed (a crash half way, a branch that skips it) measured nothing,
        # and one printed without its limit holds nothing.
        limited = {f["id"] for f in entry["figures"] if has_limit(f)}
        for figure_id in EXPECTED.get(name, []) + REPORTED.get(name, []):
            if figure_id not in seen:
                problems.append(f"{figure_id}: never printed")
        for figure_id in EXPECTED.get(name, []):
            if figure_id in seen and figure_id not in limited:
                problems.append(f"{figure_id}: printed without its limit")
        entry["problems"] = problems
        failed += [f"{name}: {problem}" for problem in problems]
        if problems:
            md += ["**Figures missing or malformed:**", ""] + [f"- {problem}" for problem in problems] + [""]
        if entry["figures"]:
            md.append("| Figure | Value | Baseline (same run) | Ratio | Limit | Holds |")
            md.append("|---|---:|---|---:|---:|:---:|")
            for f in entry["figures"]:
                unit = f.get("unit", "")
                baseline = ""
                if "baseline" in f:
                    baseline = f"{number(f['baseline'], unit)} — {f.get('baseline_title', '')}"
                ratio = ratio_of(f)
                ratio = f"{ratio:.2f}x" if ratio is not None else ""
                limits = []
                if "limit" in f:
                    limits.append(f"{f['limit']:.2f}x" if f.get("limit_on") == "ratio" else number(f["limit"], unit))
                if "ratio_limit" in f:
                    limits.append(f"{f['ratio_limit']:.2f}x")
                holds = ""
                if has_limit(f):
                    printed = f.get("pass")
                    f["pass"] = verdict(f)
                    holds = "yes" if f["pass"] else "**NO**"
                    if not f["pass"]:
                        failed.append(f"{f['id']}: {f['title']}")
                    elif printed is not None and printed != f["pass"]:
                        holds = "**NO**"
                        failed.append(f"{f['id']}: printed as missing its limit, which its value holds")
                title = f["title"] + (f" ({f['note']})" if f.get("note") else "")
                value = number(f["value"], unit)
                if "median" in f:
                    value = f"worst {value}, median {number(f['median'], unit)}"
                md.append(f"| {title} | {value} | {baseline} | {ratio} | {'; '.join(limits)} | {holds} |")
            md.append("")
        else:
            # A benchmark that prints prose only: its output as it stands, no limit to hold.
            md += ["No figure with a limit; its output as it stands:", "", "```", text.strip()[-3000:], "```", ""]
        peak = timing["peak_mib"]
        md.append(f"Process: {timing['wall_s']} s wall, peak resident size {number(peak, 'MiB')}, "
                  f"exit status {timing['status']}.")
        if timing["status"] != 0:
            failed.append(f"{name}: exit status {timing['status']}")
        md.append("")
        report["benchmarks"].append(entry)

    md.append("## Summary")
    md.append("")
    if failed:
        md.append("Short of the limits:")
        md += [f"- {item}" for item in failed]
    else:
        md.append("Every figure with a limit holds.")
    md.append("")
    report["short_of_limits"] = failed
    (folder / "report.json").write_text(json.dumps(report, indent=2, ensure_ascii=False) + "\n")
    (folder / "report.md").write_text("\n".join(md))
    print("\n".join(md[-(len(failed) + 3):]))
    # The runner's exit status: any figure short of its limit, or any benchmark that
    # failed, did not build or is missing, fails the run.
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
