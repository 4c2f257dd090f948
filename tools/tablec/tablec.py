#!/usr/bin/env python3
"""Compiles one data table source into the property list the game reads.

Usage: tablec.py SOURCE OUTPUT RESOURCE_DIR

SOURCE is a file of tables/ (docs/data-tables.md): <name>.toml or <name>.tsv,
whose name says which table it is (stage_1.toml, costume_3.toml,
fukidashi_2.toml, goods_4.toml, mission_4.toml, shop_powerup.toml,
shop_wallpaper.toml, shop_sns.toml, coin.toml, png_name.tsv, exp.tsv,
addresses.toml). OUTPUT is the property list hd/plist/<name>.plist. The
pictures and animations the table names are looked up in RESOURCE_DIR/hd;
tables it refers to (a costume's body pictures are numbered by png_name.tsv,
missions name goods, icons share the store's keys with the wallpapers) are
read beside SOURCE.

Every fault is reported as FILE:LINE: what is wrong, and nothing is written
when there is one (exit status 1).
"""
import ast
import glob
import json
import os
import plistlib
import re
import sys
import tomllib

sys.dont_write_bytecode = True  # the build runs this from the source tree
from rows import Faults, read_picture_numbers, read_rows, whole_number  # noqa: E402

LANGS = ("ja", "en")
KEY = re.compile(r"[1-9][0-9]*")  # item keys: "1", "2", … (the game sorts them as numbers)
COMMON_PICTURES = 23  # png_name numbers up to this are shared by every costume
IDOLS = ("1", "2", "3", "4", "5", "100")  # each idol's number, and the group's


# ---------------------------------------------------------------- reading TOML

class TomlLines:
    """Where each table header and field of a TOML file is written, for the fault lines
    (tomllib gives values without positions). Headers are [KEY] or [[NAME]]; the n-th
    [[NAME]] is ("NAME", n)."""

    HEADER = re.compile(r"\s*(\[\[?)\s*([^\]]+?)\s*\]\]?\s*(#.*)?$")
    FIELD = re.compile(r"\s*([A-Za-z0-9_\-.\"' ]+?)\s*=")

    def __init__(self, text):
        self.places = {}
        counts = {}
        table = None
        for number, line in enumerate(text.split("\n"), 1):
            header = self.HEADER.match(line)
            if header:
                name = self.unquote(header.group(2))
                if header.group(1) == "[[":
                    counts[name] = counts.get(name, -1) + 1
                    table = (name, counts[name])
                else:
                    table = name
                self.places.setdefault((table,), number)
                continue
            field = self.FIELD.match(line)
            if field:
                parts = self.unquote(field.group(1)).split(".")
                for n in range(1, len(parts) + 1):  # name.ja is also where name is written
                    self.places.setdefault((table, ".".join(parts[:n])), number)

    @staticmethod
    def unquote(dotted):
        return ".".join(part.strip().strip("\"'") for part in dotted.split("."))

    def line(self, table, field=None):
        """The line of a field of a table (table None: the top level), else of the table's
        header, else 1."""
        return self.places.get((table, field), self.places.get((table,), 1))


def read_toml(path, faults):
    """(document, TomlLines), or (None, None) after reporting why the file is not TOML."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    try:
        return tomllib.loads(text), TomlLines(text)
    except tomllib.TOMLDecodeError as e:
        m = re.fullmatch(r"(.*) \(at line (\d+), column \d+\)", str(e))
        message, line = (m.group(1), m.group(2)) if m else (str(e), 1)
        twice = re.fullmatch(r"Cannot declare (\(.*\)) twice", message)
        if twice:
            message = "[" + ".".join(ast.literal_eval(twice.group(1))) + "] is written twice"
        elif message == "Cannot overwrite a value":
            message = "this field is written twice"
        elif message == "Invalid value":  # coin = five, coin = 1,000
            message = "this value is not a number, true or false, or a text in quotes"
        faults.add(path, line, message)
        return None, None


# ---------------------------------------------------------------- field kinds

class FieldKind:
    """How a field is written in the source and in the property list."""

    def __init__(self, what, convert, optional=None):
        self.what = what            # said when the value is wrong
        self.convert = convert      # source value → plist value, or None when it is wrong
        self.optional = optional    # the value of a field left out; None: the field is needed


def _count(v):
    return str(v) if type(v) is int and v >= 0 else None


def _index(v):
    return v if type(v) is int and v >= 0 else None


def _name(v):
    return v if isinstance(v, str) and v and not v.isspace() else None


def _text(v):
    return v if isinstance(v, str) else None


def _flag(v):
    return v if isinstance(v, bool) else None


def _texts(v):
    if not isinstance(v, dict) or set(v) != set(LANGS):
        return None
    if not all(isinstance(v[lang], str) and v[lang].strip() for lang in LANGS):
        return None
    return {lang: v[lang] for lang in sorted(LANGS)}


COUNT = FieldKind("a whole number (0 or more, no quotes)", _count)          # written as text
INDEX = FieldKind("a whole number (0 or more, no quotes)", _index)          # written as an integer
NAME = FieldKind("a name in quotes", _name)
OPTIONAL_NAME = FieldKind("a name in quotes (or left out)", _text, optional="")
FLAG = FieldKind("true or false", _flag, optional=False)
TEXTS = FieldKind("a text in each language: {0}.ja = \"…\" and {0}.en = \"…\"", _texts)
TEXT = FieldKind("a text in quotes", _name)


def read_fields(path, lines, table, source, fields, faults, what):
    """The plist dictionary of one entry, fields in name order; a field that is wrong is
    reported and read as None, so the checks after it skip it."""
    for name in source:
        if name not in fields:
            faults.add(path, lines.line(table, name),
                       f"{what} has no field '{name}' (its fields: {', '.join(sorted(fields))})")
    out = {}
    for name, kind in sorted(fields.items()):
        if name not in source:
            if kind.optional is None:
                faults.add(path, lines.line(table), f"{what} has no '{name}'")
            out[name] = kind.optional
            continue
        out[name] = kind.convert(source[name])
        if out[name] is None:
            faults.add(path, lines.line(table, name), f"'{name}' is {kind.what.format(name)}")
    return out


# ---------------------------------------------------------------- what exists

class Built:
    """The runtime tree's hd/ folder, where the pictures and animations are built."""

    def __init__(self, hd):
        self.hd = hd
        self.sections_of = {}

    def exists(self, relative):
        return os.path.isfile(os.path.join(self.hd, relative))

    def sections(self, relative):
        """The section names of a .sam file, or None when there is no such file."""
        if relative not in self.sections_of:
            try:
                with open(os.path.join(self.hd, relative), encoding="utf-8") as f:
                    self.sections_of[relative] = set(json.load(f).get("sections", {}))
            except (OSError, ValueError, AttributeError):
                self.sections_of[relative] = None
        return self.sections_of[relative]

    def glob(self, pattern):
        return sorted(os.path.relpath(p, self.hd) for p in glob.glob(os.path.join(self.hd, pattern)))


# ---------------------------------------------------------------- item tables

class ItemTable:
    """A table of items keyed "1", "2", …: one [KEY] section per item, written in the order
    of the keys' numbers (key_order=str: as texts sort, "1", "10", "2" …)."""

    def __init__(self, noun, fields, check=None, key_order=int):
        self.noun, self.fields, self.check, self.key_order = noun, fields, check, key_order

    def compile(self, ctx):
        doc, lines = read_toml(ctx.path, ctx.faults)
        if doc is None:
            return None
        entries = {}
        for key, source in doc.items():
            line = lines.line(key)
            if not isinstance(source, dict):
                ctx.fault(lines.line(None, key), f"'{key}' is not an item: start one with [{key}]")
                continue
            if not KEY.fullmatch(key):
                ctx.fault(line, f"[{key}]: an item's key is a number 1, 2, … without leading zeros")
                continue
            entries[key] = read_fields(ctx.path, lines, key, source, self.fields, ctx.faults,
                                       f"{self.noun} {key}")
        if not entries and not ctx.faults.lines:
            ctx.fault(1, f"no {self.noun}s: write one as [1] and its fields")
        if self.check:
            self.check(ctx, lines, entries)
        return {key: entries[key] for key in sorted(entries, key=self.key_order)}


def check_stages(ctx, lines, entries):
    for key, e in entries.items():
        f = e["file"]
        if not f:
            continue
        ctx.need(lines.line(key, "file"), f"thumbnail/stage/{f}.png", f"stage {key}'s thumbnail")
        ctx.need(lines.line(key, "file"), f"index_bg/{f}/{f}.sam", f"stage {key}'s backdrop animation")
        if e["sub"]:
            ctx.need(lines.line(key, "sub"), f"index_bg/{f}/{f}_sub.sam",
                     f"stage {key}'s front overlay animation (it has sub = true)")


def check_costumes(ctx, lines, entries):
    numbers = ctx.picture_numbers()
    body = sorted({n for n in numbers.values() if n > COMMON_PICTURES})
    for key, e in entries.items():
        f = e["file"]
        if not f:
            continue
        ctx.need(lines.line(key, "file"), f"thumbnail/costume/{f}.png", f"costume {key}'s thumbnail")
        missing = [n for n in body if not ctx.built.exists(f"index_chara_body/{f}/{f}_{n}.png")]
        if missing:
            ctx.fault(lines.line(key, "file"),
                      f"costume {key} has no body pictures index_chara_body/{f}/{f}_N.png for N = "
                      f"{', '.join(map(str, missing))} (png_name.tsv; art/figures/costumes.py draws them)")
    # "id" is the row's place in the list: n distinct ids below n are 0 … n − 1.
    places = {}
    for key, e in entries.items():
        n = e["id"]
        if n is None:
            continue
        if n >= len(entries):
            ctx.fault(lines.line(key, "id"), f"costume {key} has id {n}; the {len(entries)} costumes "
                                             f"take the ids 0 … {len(entries) - 1}")
        elif n in places:
            ctx.fault(lines.line(key, "id"), f"id {n} is already costume {places[n]}'s")
        else:
            places[n] = key


def check_goods(ctx, lines, entries):
    table = ctx.match.group(1)
    for key, e in entries.items():
        for name in ("time_make", "time_sell"):
            if e[name] == "0":
                ctx.fault(lines.line(key, name), f"goods {key} has {name} 0; a unit takes a second or more")
        f = e["file"]
        if not f:
            continue
        # A mission names its goods by key and shows the goods' picture by the same name.
        if f != key:
            ctx.fault(lines.line(key, "file"), f"goods {key} has file \"{f}\"; a goods picture is named "
                                              f"after its key (file = \"{key}\"), as missions name it so")
        ctx.need(lines.line(key, "file"), f"thumbnail/goods/{table}/{f}.png", f"goods {key}'s picture")


def check_missions(ctx, lines, entries):
    table = ctx.match.group(1)
    goods = ctx.keys_beside(f"goods_{table}.toml")
    for key, e in entries.items():
        if e["mission"] == "0":
            ctx.fault(lines.line(key, "mission"), f"mission {key} asks for 0 units; ask for 1 or more")
        if e["coin"] == "0" and e["stone"] == "0":
            ctx.fault(lines.line(key, "coin"), f"mission {key} pays nothing: give coin or stone")
        item = e["file"]
        if item and item not in goods:
            ctx.fault(lines.line(key, "file"), f"mission {key} names goods \"{item}\", which "
                                              f"goods_{table}.toml does not hold")


STAGES = ItemTable("stage", {
    "name": TEXTS, "description": TEXTS, "file": NAME, "coin": COUNT, "level": COUNT,
    "max_visitor": COUNT, "minimum_visitor": COUNT, "max_charm": COUNT, "twitter_charm": COUNT,
    "open": FLAG, "sub": FLAG, "gakki": FLAG}, check_stages)
COSTUMES = ItemTable("costume", {
    "name": TEXTS, "description": TEXTS, "file": NAME, "coin": COUNT, "level": COUNT,
    "charm": COUNT, "id": INDEX, "open": FLAG}, check_costumes)


GOODS = ItemTable("goods", {
    "name": TEXTS, "file": NAME, "time_make": COUNT, "time_sell": COUNT, "coin_make": COUNT,
    "coin_sell": COUNT, "coin": COUNT, "level": COUNT, "open": FLAG}, check_goods)
MISSIONS = ItemTable("mission", {
    "file": NAME, "mission": COUNT, "coin": COUNT, "stone": COUNT}, check_missions)


# ---------------------------------------------------------------- shop tables

# The power-ups the game has rules for (Classes/app/shop/PowerUps.h), and the longest any
# runs (kLongestRun there): the game refuses to sell one that runs longer.
POWER_UP_IDS = ("1", "2", "3", "4", "5", "6")
LONGEST_RUN = 30 * 24 * 3600


def check_power_ups(ctx, lines, entries):
    pictures_check("power-up", "shop/shop_powerup_icon_%s.png")(ctx, lines, entries)
    for key, e in entries.items():
        if key not in POWER_UP_IDS:
            ctx.fault(lines.line(key), f"power-up {key} does nothing: the game's power-ups are "
                                       f"{', '.join(POWER_UP_IDS)} (Classes/app/shop/PowerUps.h)")
        if e["time"] is not None and int(e["time"]) > LONGEST_RUN:
            ctx.fault(lines.line(key, "time"),
                      f"power-up {key} runs {e['time']} seconds; none runs longer than 30 days "
                      f"({LONGEST_RUN})")


def pictures_check(noun, *forms):
    """A check that each item has every picture of `forms` (%s: its "file")."""
    def check(ctx, lines, entries):
        for key, e in entries.items():
            for form in forms:
                if e["file"]:
                    ctx.need(lines.line(key, "file"), form % e["file"], f"{noun} {key}'s picture")
    return check


def check_icons(ctx, lines, entries):
    pictures_check("icon", "thumbnail/icon/%s.png", "download/sns/sns_%s.png")(ctx, lines, entries)
    # The store keeps a bought wallpaper and a bought icon under the same key, "shop_item_2_<key>".
    wallpapers = ctx.keys_beside("shop_wallpaper.toml")
    for key, e in entries.items():
        if e["character"] is not None and e["character"] not in IDOLS:
            ctx.fault(lines.line(key, "character"),
                      f"icon {key}'s character {e['character']} is no idol ({', '.join(IDOLS)})")
        if key in wallpapers:
            ctx.fault(lines.line(key), f"icon {key} has the key of wallpaper {key} "
                                       f"(shop_wallpaper.toml): the store keeps both as bought "
                                       f"under shop_item_2_{key}")


SHOP_ITEM = {"name": TEXTS, "description": TEXTS, "coin": COUNT, "stone": COUNT}
# `time`: the seconds it runs, 0 for one that lasts.
# `file`: its icon, shop/shop_powerup_icon_<file>.png (a power-up may have none).
POWER_UPS = ItemTable("power-up", {**SHOP_ITEM, "time": COUNT, "file": OPTIONAL_NAME},
                      check_power_ups)
# Every wallpaper is in both lists, for coins and for stones, each with its picture. Its
# keys are written as texts sort ("1", "10", "11", "12", "2" …), as the table was first laid
# out by hand; the game orders the rows by number either way.
WALLPAPERS = ItemTable("wallpaper", {**SHOP_ITEM, "file": NAME},
                       pictures_check("wallpaper", "thumbnail/wallpaper/%s.png",
                                      "scroll_wallpaper_thumb_%s.png"), key_order=str)
# `character`: the idol it shows; `level`: the level (as shown) she must have reached.
ICONS = ItemTable("icon", {**SHOP_ITEM, "file": NAME, "level": COUNT, "character": COUNT},
                  check_icons)
# A coin pack costs `stone` stones and gives `coin` coins.
COIN_PACKS = ItemTable("coin pack", {**SHOP_ITEM, "file": NAME},
                       pictures_check("coin pack", "scroll_coin_thumb_%s.png"))


# ---------------------------------------------------------------- speech bubbles

class BubbleList:
    """An idol's speech bubbles: one [[bubble]] per line she may say."""

    FIELDS = {"script": TEXTS, "animation": OPTIONAL_NAME}

    def compile(self, ctx):
        doc, lines = read_toml(ctx.path, ctx.faults)
        if doc is None:
            return None
        for name in doc:
            if name != "bubble":
                ctx.fault(lines.line(name) if (name,) in lines.places else lines.line(None, name),
                          f"'{name}': a speech bubble starts with [[bubble]] and has only "
                          f"script.ja, script.en and animation")
        bubbles = doc.get("bubble")
        if not isinstance(bubbles, list) or not bubbles:
            if not ctx.faults.lines:
                ctx.fault(1, "no speech bubbles: write each as [[bubble]] and its fields")
            return None
        idol = ctx.match.group(1)
        moving = ["index_chara_body/character_1/body_1.sam",  # every idol alone on the stage
                  f"index_chara_body/character_{idol}/body_{idol}.sam"]  # hers in the group
        faces = ctx.built.glob(f"index_chara_face/{idol}_*/{idol}_*.sam")
        if not faces:
            ctx.fault(1, f"idol {idol} has no face animations index_chara_face/{idol}_*/")
        out = []
        for i, source in enumerate(bubbles):
            table = ("bubble", i)
            if not isinstance(source, dict):
                ctx.fault(lines.line(None, "bubble"), "a speech bubble starts with [[bubble]]")
                continue
            e = read_fields(ctx.path, lines, table, source, self.FIELDS, ctx.faults, f"bubble {i + 1}")
            lacking = [sam for sam in dict.fromkeys(moving + faces)
                       if e["animation"] and e["animation"] not in (ctx.built.sections(sam) or ())]
            if lacking:
                ctx.fault(lines.line(table, "animation"),
                          f"'{e['animation']}' is not a section of {', '.join(lacking)}")
            script = e["script"] or {}
            out.append({"animation": e["animation"],
                        **{f"script_{lang}": script.get(lang) for lang in sorted(LANGS)}})
        return out


# ---------------------------------------------------------------- tables of rows

class PictureNumbers:
    """The costume picture rule's numbers: up to 23 a picture every costume shares."""

    def compile(self, ctx):
        numbers, where = read_picture_numbers(ctx.path, ctx.faults)
        for picture, n in numbers.items():
            if n <= COMMON_PICTURES:
                ctx.need(where[picture], f"index_chara_body/common/{n}.png",
                         f"{picture} is a shared picture (number up to {COMMON_PICTURES})")
        return {picture: str(n) for picture, n in numbers.items()}


class Experience:
    """The experience from each shown level to the next; the game charges level 51's amount
    for every level after it, so the table reaches at least that far."""

    LEAST_LEVELS = 51

    def compile(self, ctx):
        out = []
        for line, (level, amount) in read_rows(ctx.path, ("level", "experience"), ctx.faults):
            need = whole_number(amount, 1)
            if level != str(len(out) + 1):
                ctx.fault(line, f"expected level {len(out) + 1} here, not '{level}' (levels go 1, 2, 3 …)")
                return None
            if need is None:
                ctx.fault(line, f"level {level}'s experience is a whole number from 1, not '{amount}'")
            out.append(need)
        if len(out) < self.LEAST_LEVELS and not ctx.faults.lines:
            ctx.fault(1, f"the table goes to level {len(out)}; it needs every level to {self.LEAST_LEVELS}")
        return out


# ---------------------------------------------------------------- settings

class Settings:
    """A dictionary of named texts (the addresses), in the file's order."""

    def __init__(self, noun, names):
        self.noun, self.fields = noun, {name: TEXT for name in names}

    def compile(self, ctx):
        doc, lines = read_toml(ctx.path, ctx.faults)
        if doc is None:
            return None
        out = read_fields(ctx.path, lines, None, doc, self.fields, ctx.faults, self.noun)
        return {name: out[name] for name in doc if name in out}


ADDRESSES = Settings("the address file", ("stickerShopPage", "socialPage", "otherGamesPage",
                                          "gamePage", "faqPage", "supportMail"))


# ---------------------------------------------------------------- one table

TABLES = [
    (r"stage_(\d+)\.toml", STAGES),
    (r"costume_(\d+)\.toml", COSTUMES),
    (r"fukidashi_(\d+)\.toml", BubbleList()),
    (r"goods_(\d+)\.toml", GOODS),
    (r"mission_(\d+)\.toml", MISSIONS),
    (r"shop_powerup\.toml", POWER_UPS),
    (r"shop_wallpaper\.toml", WALLPAPERS),
    (r"shop_sns\.toml", ICONS),
    (r"coin\.toml", COIN_PACKS),
    (r"png_name\.tsv", PictureNumbers()),
    (r"exp\.tsv", Experience()),
    (r"addresses\.toml", ADDRESSES),
]


class Context:
    """One table being compiled: its file, its faults and the built tree."""

    def __init__(self, path, resource_dir, match):
        self.path, self.match = path, match
        self.faults = Faults()
        self.built = Built(os.path.join(resource_dir, "hd"))

    def fault(self, line, message):
        self.faults.add(self.path, line, message)

    def need(self, line, relative, what):
        if not self.built.exists(relative):
            self.fault(line, f"no {relative} ({what})")

    def keys_beside(self, name):
        """The item keys of the TOML table `name` beside this one; none when it is missing or
        broken, which its own step reports."""
        try:
            with open(os.path.join(os.path.dirname(self.path), name), "rb") as f:
                return set(tomllib.load(f))
        except (OSError, tomllib.TOMLDecodeError):
            return set()

    def picture_numbers(self):
        """png_name.tsv beside this table, by number."""
        numbers, _ = read_picture_numbers(os.path.join(os.path.dirname(self.path), "png_name.tsv"),
                                          self.faults)
        return numbers


def compile_table(path, resource_dir):
    """(plist root, fault lines)."""
    name = os.path.basename(path)
    for pattern, table in TABLES:
        match = re.fullmatch(pattern, name)
        if match:
            ctx = Context(path, resource_dir, match)
            root = table.compile(ctx)
            return root, ctx.faults.lines
    names = ", ".join(p.replace(r"(\d+)", "N").replace("\\", "") for p, _ in TABLES)
    return None, [f"{os.path.relpath(path)}:1: no table is named so (the tables: {names})"]


def main(argv):
    if len(argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, faults = compile_table(argv[1], argv[3])
    if faults:
        for line in faults:
            print(line, file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
    with open(argv[2] + ".part", "wb") as f:
        plistlib.dump(root, f, fmt=plistlib.FMT_XML, sort_keys=False)
    os.replace(argv[2] + ".part", argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
