#!/usr/bin/env python3
"""Compiles the story sources into the property lists the game reads.

Usage: storyc.py SOURCE_DIR RESOURCE_DIR

SOURCE_DIR holds cast.story (the speakers), and per idol <n>/list.story (the
story list) and <n>/<chapter>.story (one chapter, both languages). The
pictures, animations and sounds a chapter names are looked up in
RESOURCE_DIR/hd, and the outputs are written into RESOURCE_DIR:

  ja.lproj/plist/story/<n>/<chapter>.plist   the chapter in Japanese
  en.lproj/plist/story/<n>/<chapter>.plist   the chapter in English
  hd/plist/story_list_<n>.plist              the story list

Every fault is reported as FILE:LINE: what is wrong, and nothing is written
when there is one (exit status 1). The source form is described in
docs/story-format.md.
"""
import json
import os
import plistlib
import re
import sys

LANGS = ("ja", "en")
NARRATION, FULL = "-", "full"
SLOTS = 3
# Keys of a step in the order a reviewer reads them; "zoom" and the love keys
# are written only where they mean something.
STEP_KEYS = ("status", "name", "script", "script_format", "character_1", "character_2", "character_3",
             "background", "extra", "effect", "bgm", "se")
LINE_BREAK = "\u00a5n"  # the yen sign, then n
FIXED_NEXT = {"ed", "clear", "wait"}
UNKNOWN = None  # what a branch join knows of a value the branches left different


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, path, line, message):
        self.lines.append(f"{os.path.relpath(path)}:{line}: {message}")


class Source:
    """The meaningful lines of a file: (line number, indent, text), comments and blanks kept out
    except blank lines, which text blocks may need."""

    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            raw = f.read().split("\n")
        self.lines = []
        for number, text in enumerate(raw, 1):
            stripped = text.strip()
            if stripped.startswith("#"):
                continue
            if "\t" in text[: len(text) - len(text.lstrip())]:
                self.lines.append((number, -1, stripped))  # reported by the reader
                continue
            self.lines.append((number, len(text) - len(text.lstrip(" ")), stripped))


def split_languages(text):
    """'JA | EN' → (JA, EN), or None."""
    parts = text.split("|")
    if len(parts) != 2 or not parts[0].strip() or not parts[1].strip():
        return None
    return parts[0].strip(), parts[1].strip()


# ---------------------------------------------------------------- the cast

def read_cast(path, faults):
    cast = {}
    src = Source(path)
    for number, indent, text in src.lines:
        if not text:
            continue
        if indent != 0:
            faults.add(path, number, "a speaker is one line: ID  JAPANESE | ENGLISH")
            continue
        cast_line(src.path, number, text, cast, faults)
    return cast


def cast_line(path, number, text, cast, faults):
    word, _, rest = text.partition(" ")
    names = split_languages(rest)
    if not re.fullmatch(r"[a-z][a-z0-9]*", word) or names is None:
        faults.add(path, number, "a speaker is written ID  JAPANESE | ENGLISH (ID in small letters)")
        return
    if word in (NARRATION, FULL) or word in cast:
        faults.add(path, number, f"the speaker {word} is already known")
        return
    cast[word] = names


# ---------------------------------------------------------------- what exists

class Resources:
    def __init__(self, hd):
        self.hd = hd
        self.sections = {}

    def exists(self, relative):
        return os.path.isfile(os.path.join(self.hd, relative))

    def character_sections(self, name):
        """The sections of story/character/<name>/<name>.sam, or None when there is no such file."""
        if name not in self.sections:
            path = os.path.join(self.hd, "story", "character", name, name + ".sam")
            try:
                with open(path, encoding="utf-8") as f:
                    self.sections[name] = set(json.load(f).get("sections", {}))
            except (OSError, ValueError, AttributeError):
                self.sections[name] = None
        return self.sections[name]


# ---------------------------------------------------------------- a chapter

class Step:
    def __init__(self, line):
        self.line = line
        self.status = "normal"
        self.marker = None     # the branch marker just above the step: "1", "2", "3" or "join"
        self.marker_line = 0
        self.speaker = None
        self.expression = None
        self.texts = {}        # language → list of lines
        self.choices = []      # (line, love, {language: text})
        self.directions = {}   # word → value (stage: list of slot values)


class Chapter:
    """Reads one chapter source into steps, then turns them into one script per language."""

    def __init__(self, path, cast, resources, faults):
        self.path = path
        self.cast = dict(cast)
        self.res = resources
        self.faults = faults
        self.steps = []
        self.read()
        self.check_flow()

    def fault(self, line, message):
        self.faults.add(self.path, line, message)

    # -- reading

    def read(self):
        src = Source(self.path)
        pending = {}       # directions for the next step
        pending_line = 0
        marker = None      # status the next step takes from a branch marker
        step = None
        text_lang, text_indent, blanks = None, 0, 0
        for number, indent, text in src.lines:
            if indent < 0:
                self.fault(number, "indent with spaces, not tabs")
                continue
            if not text:
                blanks += 1
                continue
            if indent > 0:
                if step is None:
                    self.fault(number, "an indented line belongs to a step; start one with a speaker line")
                    continue
                if text_lang and indent > text_indent:
                    step.texts[text_lang] += [""] * blanks + [text]
                else:
                    text_lang = self.body_line(step, number, indent, text)
                    text_indent = indent
                blanks = 0
                continue
            blanks, text_lang = 0, None
            if text.startswith(">"):
                self.directions(number, text[1:].split(), pending)
                pending_line = pending_line or number
            elif text.startswith("cast "):
                cast_line(self.path, number, text[5:].strip(), self.cast, self.faults)
            elif re.fullmatch(r"\[(1|2|3|join)\]", text):
                if marker:
                    self.fault(number, f"[{marker[0]}] at line {marker[1]} must be followed by a step")
                if pending:
                    self.fault(pending_line, "directions go after the branch marker, just above their step")
                marker = (text[1:-1], number)
            else:
                step = Step(number)
                self.speaker_line(step, text)
                step.directions, pending, pending_line = pending, {}, 0
                if marker:
                    step.marker, step.marker_line = marker
                    marker = None
                self.steps.append(step)
        if pending:
            self.fault(pending_line, "directions with no step after them")
        if marker:
            self.fault(marker[1], f"[{marker[0]}] must be followed by a step")

    def speaker_line(self, step, text):
        words = text.split()
        if len(words) > 2:
            self.fault(step.line, "a speaker line is SPEAKER [EXPRESSION]")
        step.speaker = words[0]
        step.expression = words[1] if len(words) > 1 else None
        if step.speaker not in self.cast and step.speaker not in (NARRATION, FULL):
            self.fault(step.line, f"no speaker {step.speaker} (cast.story, or 'cast' in this chapter)")
        if step.expression and step.speaker in (NARRATION, FULL):
            self.fault(step.line, "narration has no expression")

    def body_line(self, step, number, indent, text):
        """A line below a speaker: a language's text or a choice. Returns the language whose
        text may go on in deeper-indented lines."""
        word, _, rest = text.partition(" ")
        rest = rest.strip()
        if word in LANGS:
            if word in step.texts:
                self.fault(number, f"the step already has its {word} text")
            step.texts[word] = [rest] if rest else []
            return word
        if word == "*":
            m = re.fullmatch(r"([+-]\d+)\s+(.*)", rest)
            texts = split_languages(m.group(2)) if m else None
            if texts is None:
                self.fault(number, "a choice is written  * +LOVE  JAPANESE | ENGLISH")
            else:
                step.choices.append((number, int(m.group(1)), dict(zip(LANGS, texts))))
            return None
        self.fault(number, "expected 'ja TEXT', 'en TEXT' or '* +LOVE JAPANESE | ENGLISH' "
                           "(a text goes on in lines indented deeper than its 'ja' or 'en')")
        return None

    def directions(self, number, words, pending):
        i = 0
        while i < len(words):
            word = words[i]
            if word == "shake":
                pending["shake"] = True
                i += 1
                continue
            if word == "stage":
                values = []
                i += 1
                while i < len(words) and "_" in words[i]:
                    values.append(words[i])
                    i += 1
                if len(values) > SLOTS:
                    self.fault(number, f"at most {SLOTS} figures stand on the stage")
                pending["stage"] = (values, number)
                continue
            if word in ("bg", "extra", "bgm", "se", "zoom"):
                if i + 1 >= len(words):
                    self.fault(number, f"'{word}' needs a value")
                    return
                pending[word] = (words[i + 1], number)
                i += 2
                continue
            self.fault(number, f"unknown direction '{word}' (bg, extra, bgm, se, shake, zoom, stage)")
            return

    # -- the branches

    def check_flow(self):
        """Gives every step its status and checks that each choice has one branch per option and
        a join with a step after it."""
        choice, expected = None, 0  # the open choice and the marker that must come next
        for step in self.steps:
            if step.marker:
                if choice is None:
                    self.fault(step.marker_line, f"[{step.marker}] with no choice before it")
                else:
                    want = str(expected) if expected <= len(choice.choices) else "join"
                    if step.marker != want:
                        self.fault(step.marker_line, f"expected [{want}] for the choice at line {choice.line}")
                        choice = None
                    elif want == "join":
                        choice = None
                        if step.choices:
                            self.fault(step.line, "the step after [join] cannot offer a choice (the "
                                                  "branches jump to a plain step)")
                    else:
                        step.status = want
                        expected += 1
            elif choice is not None:
                if expected == 1:
                    self.fault(step.line, f"the choice at line {choice.line} must be followed by [1]")
                    choice = None
                else:
                    step.status = "branch"
            if step.choices:
                if choice is not None:
                    self.fault(step.line, "a choice inside a branch: end the branches with [join] first")
                    continue
                if not 2 <= len(step.choices) <= 3:
                    self.fault(step.line, "a choice has two or three options")
                step.status = "select"
                choice, expected = step, 1
        if choice is not None:
            self.fault(choice.line, "this choice's branches have no [join] with a step after it")

    # -- the scripts

    def scripts(self):
        """One script per language, every step with every key."""
        if not self.steps:
            self.fault(1, "a chapter needs at least one step")
            return None
        first = self.steps[0]
        if "bg" not in first.directions or "bgm" not in first.directions:
            self.fault(first.line, "the first step sets the background and the music (> bg FILE  bgm ID)")
        out = {lang: [] for lang in LANGS}
        state = {"slots": [""] * SLOTS, "bg": "", "extra": "", "bgm": "", "zoom": "1"}
        saved, ends = None, []  # the state at the open choice; at the end of each branch so far
        for step in self.steps:
            if step.marker in ("1", "2", "3") and saved is not None:
                if step.marker != "1":
                    ends.append(state)
                state = copy_state(saved)
            elif step.marker == "join" and saved is not None:
                state = merge(ends + [state])
                saved, ends = None, []
            values = self.stage_values(step, state)
            for lang in LANGS:
                out[lang].append(self.step_dict(step, lang, values))
            if step.status == "select":
                saved, ends = copy_state(state), []
        return out

    def stage_values(self, step, state):
        """The character, picture and music keys of a step, leaving out what is already shown;
        `state` moves on to what the step shows."""
        d = step.directions
        values = {f"character_{n}": "" for n in range(1, SLOTS + 1)}
        standing = [v for v in state["slots"] if v != ""]
        if "bg" in d and d["bg"][0] != state["bg"] and standing and "stage" not in d:
            # A new place: the writer says who is there, so nobody is carried in by mistake.
            who = ", ".join(v.split("_")[0] if v else "a figure one branch left" for v in standing)
            self.fault(d["bg"][1], f"the scene changes with {who} still on the stage: say who "
                                   "stands in it with > stage ... (stage alone empties it)")
        if "stage" in d:
            wanted, line = d["stage"]
            people = [self.person(v) for v in wanted]
            for person in sorted({p for p in people if people.count(p) > 1}):
                self.fault(line, f"{person} stands in two slots")
            wanted = wanted + [""] * (SLOTS - len(wanted))
            for n, value in enumerate(wanted[:SLOTS], 1):
                if value:
                    self.check_character(line, value)
                if value != state["slots"][n - 1]:
                    values[f"character_{n}"] = value or "delete"
                    state["slots"][n - 1] = value
        if step.expression:
            slot = [n for n, v in enumerate(state["slots"], 1) if v and self.figure_of(step.speaker, v)]
            unknown = any(v is UNKNOWN for v in state["slots"])
            if len(slot) != 1:
                why = "may not be on the stage here (the branches before differ)" if unknown else \
                    "is not on the stage" if not slot else "stands in two slots"
                self.fault(step.line, f"{step.speaker} {why}; put her there with > stage ...")
            else:
                value = f"{state['slots'][slot[0] - 1].split('_')[0]}_{step.expression}"
                self.check_character(step.line, value)
                if value != state["slots"][slot[0] - 1]:
                    values[f"character_{slot[0]}"] = value
                    state["slots"][slot[0] - 1] = value
        for word, key, folder in (("bg", "background", "story/background/"),
                                  ("extra", "extra", "story/extra/")):
            values[key] = ""
            if word in d:
                value, line = d[word]
                if value != "delete":
                    self.check_name(line, value)
                    if not self.res.exists(folder + value):
                        self.fault(line, f"no picture {folder}{value}")
                elif state[word] == "":
                    value = ""  # nothing to remove
                if value != state[word]:
                    values[key] = value
                    state[word] = "" if value == "delete" else value
        values["bgm"] = ""
        if "bgm" in d:
            value, line = d["bgm"]
            if value != "stop":
                self.check_name(line, value)
                if not self.res.exists(f"sound/bgm/bgm_story_{value}.mp3"):
                    self.fault(line, f"no music sound/bgm/bgm_story_{value}.mp3")
            if (value == "stop" and state["bgm"] != "") or (value != "stop" and value != state["bgm"]):
                values["bgm"] = value
                state["bgm"] = "" if value == "stop" else value
        values["se"] = ""
        if "se" in d:
            value, line = d["se"]
            self.check_name(line, value)
            if not self.res.exists(f"sound/bgm/se_story_{value}.mp3"):
                self.fault(line, f"no sound sound/bgm/se_story_{value}.mp3")
            values["se"] = value
        if "zoom" in d:
            value, line = d["zoom"]
            if not re.fullmatch(r"\d+(\.\d+)?", value) or not 0.5 <= float(value) <= 3:
                self.fault(line, f"zoom is a number from 0.5 to 3, not {value}")
            if value != state["zoom"]:
                values["zoom"] = value
                state["zoom"] = value
        return values

    @staticmethod
    def person(value):
        """Who a figure shows: her other looks ("momoka2_smile") are still her."""
        return re.sub(r"\d+$", "", value.split("_")[0])

    @staticmethod
    def figure_of(speaker, value):
        """Whether a slot value shows the speaker: her figure is named like her, or like her
        followed by the number of another look ("momoka2")."""
        return re.fullmatch(re.escape(speaker) + r"\d*", value.split("_")[0]) is not None

    def check_name(self, line, value):
        if "," in value or "@" in value:
            self.fault(line, f"'{value}': no ',' or '@' in file names and ids (the saved place holds them)")

    def check_character(self, line, value):
        self.check_name(line, value)
        parts = value.split("_")
        if len(parts) != 2 or not all(parts):
            self.fault(line, f"'{value}': a figure is NAME_EXPRESSION with one '_'")
            return
        sections = self.res.character_sections(parts[0])
        if sections is None:
            self.fault(line, f"no figure story/character/{parts[0]}/{parts[0]}.sam")
        elif parts[1] not in sections:
            self.fault(line, f"{parts[0]} has no expression '{parts[1]}'")

    def step_dict(self, step, lang, values):
        text = step.texts.get(lang)
        if not text:
            self.fault(step.line, f"the step has no {lang} text")
            text = []
        if step.speaker in (NARRATION, FULL):
            name = ""
        else:
            name = self.cast.get(step.speaker, ("", ""))[LANGS.index(lang)]
        d = {"status": step.status, "name": name, "script": shown_text(lang, text),
             "script_format": "1" if step.speaker == FULL else "0"}
        for key in STEP_KEYS[4:]:
            d[key] = values.get(key, "")
        d["effect"] = "1" if step.directions.get("shake") else "0"
        if "zoom" in values:
            d["zoom"] = values["zoom"]
        for k in range(1, 4):
            d[f"select_{k}_script"] = step.choices[k - 1][2][lang] if k <= len(step.choices) else ""
        for k in range(1, len(step.choices) + 1):
            d[f"select_{k}_love"] = str(step.choices[k - 1][1])
        return d


def shown_text(lang, lines):
    """Japanese breaks where the writer broke it, an empty line being an empty line. English runs
    on: its lines join into one paragraph for the window to wrap, and an empty line starts a new
    line."""
    if lang != "en":
        return LINE_BREAK.join(lines)
    paragraphs, current = [], []
    for line in lines + [""]:
        if line:
            current.append(line)
        elif current:
            paragraphs.append(" ".join(current))
            current = []
    return LINE_BREAK.join(paragraphs)


def copy_state(state):
    return dict(state, slots=list(state["slots"]))


def merge(states):
    """What is known after branches that ended in `states`."""
    out = {}
    for key in ("bg", "extra", "bgm", "zoom"):
        values = {s[key] for s in states}
        out[key] = values.pop() if len(values) == 1 else UNKNOWN
    out["slots"] = []
    for n in range(SLOTS):
        values = {s["slots"][n] for s in states}
        names = {v.split("_")[0] if v else v for v in values}
        if len(values) == 1:
            out["slots"].append(values.pop())
        elif len(names) == 1 and names != {""} and UNKNOWN not in names:
            out["slots"].append(names.pop() + "_?")  # she stands there; her expression differs
        else:
            out["slots"].append(UNKNOWN)
    return out


# ---------------------------------------------------------------- a story list

class Entry:
    def __init__(self, key, line):
        self.key, self.line = key, line
        self.fields = {}
        self.title = self.about = None


def read_list(path, idol, chapters, faults):
    """The story list of one idol: key → entry dictionary, in file order."""
    src = Source(path)
    entries = []
    for number, indent, text in src.lines:
        if not text:
            continue
        if indent < 0:
            faults.add(path, number, "indent with spaces, not tabs")
        elif indent == 0:
            m = re.fullmatch(r"chapter\s+(\S+)\s*(.*)", text)
            if not m:
                faults.add(path, number, "an entry starts with: chapter KEY  level N  coin N  [open]  next KEY")
                continue
            entry = Entry(m.group(1), number)
            words = m.group(2).split()
            i = 0
            while i < len(words):
                if words[i] == "open":
                    entry.fields["open"] = "1"
                    i += 1
                elif words[i] in ("level", "coin", "next") and i + 1 < len(words):
                    entry.fields[words[i]] = words[i + 1]
                    i += 2
                else:
                    faults.add(path, number, f"unexpected '{words[i]}' (level N, coin N, open, next KEY)")
                    break
            for word in ("level", "coin"):
                if not re.fullmatch(r"\d+", entry.fields.get(word, "")):
                    faults.add(path, number, f"'{word}' needs a whole number")
            if "next" not in entry.fields:
                faults.add(path, number, "'next' is missing")
            entries.append(entry)
        elif not entries:
            faults.add(path, number, "an indented line belongs to an entry")
        else:
            word, _, rest = text.partition(" ")
            texts = split_languages(rest)
            if word not in ("title", "about") or texts is None:
                faults.add(path, number, "expected 'title JAPANESE | ENGLISH' or 'about JAPANESE | ENGLISH'")
            else:
                setattr(entries[-1], word, texts)

    keys = {}
    for e in entries:
        if e.key in keys:
            faults.add(path, e.line, f"chapter {e.key} is listed twice")
        keys[e.key] = e
        for word in ("title", "about"):
            if getattr(e, word) is None:
                faults.add(path, e.line, f"chapter {e.key} has no {word}")
        if e.key not in chapters:
            faults.add(path, e.line, f"chapter {e.key} has no source {idol}/{e.key}.story")
    for e in entries:
        nxt = e.fields.get("next")
        if nxt and nxt not in keys and nxt not in FIXED_NEXT:
            faults.add(path, e.line, f"next {nxt} names no chapter of this list (nor ed, clear, wait)")
    for key in chapters:
        if key not in keys:
            faults.add(path, 1, f"{idol}/{key}.story is not in the list")
    if "0" not in keys:
        faults.add(path, 1, "the list has no chapter 0, where every story starts")
    else:
        seen, todo = set(), ["0"]
        while todo:
            key = todo.pop()
            if key in seen or key not in keys:
                continue
            seen.add(key)
            nxt = keys[key].fields.get("next")
            todo += ["21", "22"] if nxt == "ed" else [nxt]
        for e in entries:
            if e.key not in seen:
                faults.add(path, e.line, f"chapter {e.key} cannot be reached from chapter 0")

    table = {}
    for e in entries:
        table[e.key] = {
            "name": dict(zip(LANGS, e.title or ("", ""))),
            "description": dict(zip(LANGS, e.about or ("", ""))),
            "level": e.fields.get("level", "0"),
            "coin": e.fields.get("coin", "0"),
            "open": e.fields.get("open", "0"),
            "next": e.fields.get("next", "wait"),
            "file": f"{idol}_{e.key}",
        }
    return table


# ---------------------------------------------------------------- the whole story

def compile_story(source, resource_dir):
    """Returns (outputs: relative path → plist root, fault lines)."""
    faults = Faults()
    res = Resources(os.path.join(resource_dir, "hd"))
    cast_path = os.path.join(source, "cast.story")
    cast = read_cast(cast_path, faults) if os.path.isfile(cast_path) else {}
    if not cast:
        faults.add(cast_path, 1, "no speakers")
    outputs = {}
    idols = sorted((d for d in os.listdir(source) if re.fullmatch(r"\d+", d)), key=int)
    for idol in idols:
        folder = os.path.join(source, idol)
        chapters = sorted(f[:-6] for f in os.listdir(folder) if f.endswith(".story") and f != "list.story")
        for key in chapters:
            if not re.fullmatch(r"[0-9a-z]+", key) or key in FIXED_NEXT:
                faults.add(os.path.join(folder, key + ".story"), 1,
                           "a chapter is named with digits and small letters (not ed, clear, wait)")
                continue
            scripts = Chapter(os.path.join(folder, key + ".story"), cast, res, faults).scripts()
            if scripts:
                for lang in LANGS:
                    outputs[f"{lang}.lproj/plist/story/{idol}/{key}.plist"] = scripts[lang]
        list_path = os.path.join(folder, "list.story")
        if not os.path.isfile(list_path):
            faults.add(list_path, 1, f"idol {idol} has chapters but no list.story")
            continue
        outputs[f"hd/plist/story_list_{idol}.plist"] = read_list(list_path, idol, chapters, faults)
    return outputs, faults.lines


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    outputs, faults = compile_story(argv[1], argv[2])
    if faults:
        for line in faults:
            print(line, file=sys.stderr)
        return 1
    for relative, root in outputs.items():
        path = os.path.join(argv[2], relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            plistlib.dump(root, f, fmt=plistlib.FMT_XML, sort_keys=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
