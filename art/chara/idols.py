"""The five idols as the portrait generator draws them (colours and looks from docs/idols.md)."""

LINE = "#6E3B57"  # dark plum outline
SKIN = "#FFE6DA"
SKIN_SHADE = "#F6C8B8"
SKIN_LINE = "#D9968A"
BLUSH = "#FFB3BF"
WHITE = "#FFFFFF"
CREAM = "#FFF6EA"

IDOLS = [
    {
        "no": 1, "height": 151,
        "colour": "#FF8FB8", "light": "#FFD3E3", "deep": "#E0648F",
        "hair": "#F7B2C4", "hair_deep": "#E68CA4",
        "eye": "#E5739A", "eye_deep": "#A8406A", "eyes": "round", "mouth": "open",
        "style": ("twintails", "buns"), "fringe": ("swept", "swept"),
        "pose": "wave", "hands": ("open", "fist"), "cowlick": True,
        "costume": {
            "top": "sailor", "top_colour": ("#FF8FB8", "#E9789F"), "top_over_skirt": True,
            "sleeve": 0.45, "puff": 1, "sleeve_colour": ("#FF8FB8", "#E9789F"), "cuff": "#FFFFFF",
            "skirt": "tiered", "skirt_colour": ("#FF8FB8", "#E9789F"), "frill": "#FFFFFF",
            "sock": 336, "socks": "#FFFFFF", "sock_trim": "#FFD3E3",
            "shoes": "boot", "shoe_colour": ("#FFFFFF", "#FF8FB8"), "shoe_shade": "#EEE4EE",
            "wrist": (0, "#FFD3E3", "star"),
        },
    },
    {
        "no": 2, "height": 165,
        "colour": "#7EC8F0", "light": "#CDEBFA", "deep": "#4E9FD0",
        "hair": "#4B5D8F", "hair_deep": "#35446E",
        "eye": "#5B86B8", "eye_deep": "#34557F", "eyes": "calm", "mouth": "small",
        "style": ("long", "ponytail_high"), "fringe": ("part", "part"),
        "pose": "hip", "hands": ("fist", "fist"),
        "costume": {
            "top": "jacket", "top_colour": ("#7EC8F0", "#62B0DC"), "top_over_skirt": True,
            "sleeve": 1.8, "puff": 0, "sleeve_colour": ("#7EC8F0", "#62B0DC"), "cuff": "#FFFFFF",
            "skirt": "pleated", "skirt_colour": ("#4E9FD0", "#3F88B8"),
            "sock": 292, "socks": "#FFFFFF", "sock_trim": None,
            "shoes": "loafer", "shoe_colour": ("#3C4F7A", "#7EC8F0"), "shoe_shade": "#2E3D60",
            "pendant": True, "tie": "#35446E",
        },
    },
    {
        "no": 3, "height": 160,
        "colour": "#7FDCB4", "light": "#CFF3E3", "deep": "#4DB88C",
        "hair": "#8B6A4E", "hair_deep": "#6B4F38",
        "eye": "#3FA77D", "eye_deep": "#24704F", "eyes": "sharp", "mouth": "grin", "brow": 2,
        "style": ("ponytail", "braid"), "fringe": ("swept", "back"),
        "pose": "peace", "hands": ("fist", "peace"),
        "costume": {
            "top": "hoodie", "top_colour": ("#7FDCB4", "#62C49B"), "top_over_skirt": True,
            "sleeve": 0.9, "puff": 1, "sleeve_colour": ("#7FDCB4", "#62C49B"), "cuff": "#FFFFFF",
            "skirt": "culottes", "skirt_colour": ("#FFFFFF", "#E4EEEA"), "trim": "#7FDCB4",
            "sock": 344, "socks": "#FFFFFF", "sock_trim": None,
            "shoes": "sneaker", "shoe_colour": ("#FFFFFF", "#4DB88C"), "shoe_shade": "#E4EEEA",
            "wrist": (1, "#7FDCB4", "band"), "dogtag": True,
        },
    },
    {
        "no": 4, "height": 155,
        "colour": "#FFD866", "light": "#FFF0C2", "deep": "#E8B53A",
        "hair": "#F0B04A", "hair_deep": "#D08E2E",
        "eye": "#E89A2C", "eye_deep": "#A8661A", "eyes": "round", "mouth": "grin", "fang": True,
        "style": ("short", "shortlong"), "fringe": ("tufty", "pinned"), "ahoge": True,
        "pose": "cheer", "hands": ("fist", "fist"), "neckwear": "headphones",
        "costume": {
            "top": "baseball", "top_colour": ("#FFD866", "#F0C24E"), "top_over_skirt": True,
            "sleeve": 1.75, "puff": 0, "sleeve_colour": ("#FFFFFF", "#EEE8DA"), "cuff": "#FFD866",
            "skirt": "aline", "skirt_colour": ("#FFF0C2", "#F6DFA0"), "trim": "#E8B53A",
            "sock": 346, "socks": "#FFFFFF", "sock_trim": None,
            "shoes": "sneaker", "shoe_colour": ("#FFD866", "#FFFFFF"), "shoe_shade": "#E8C250",
            "laces": ("#FFFFFF", "#E8B53A"), "accent": "#FFD866",
        },
    },
    {
        "no": 5, "height": 162,
        "colour": "#B9A0F0", "light": "#E3D9FA", "deep": "#8D72D6",
        "hair": "#CDB9E6", "hair_deep": "#A893C8",
        "eye": "#8C6CCF", "eye_deep": "#5C4196", "eyes": "soft", "mouth": "small", "brow": -1.5,
        "style": ("bob", "bobtuck"), "fringe": ("straight", "straight"), "glasses_look2": True,
        "pose": "shy", "hands": ("fist", "open"),
        "costume": {
            "top": "blouse", "top_colour": ("#B9A0F0", "#A187E0"), "top_over_skirt": False,
            "sleeve": 0.5, "puff": 4, "sleeve_colour": ("#B9A0F0", "#A187E0"), "cuff": "#FFFFFF",
            "skirt": "long", "skirt_colour": ("#E3D9FA", "#CDBFF0"), "trim": "#8D72D6",
            "sock": 340, "socks": "#FFFFFF", "sock_trim": "#E3D9FA",
            "shoes": "maryjane", "shoe_colour": ("#FFFFFF", "#8D72D6"), "shoe_shade": "#EEE4EE",
            "wrist": (0, "#E3D9FA", "cup"),
        },
    },
]
