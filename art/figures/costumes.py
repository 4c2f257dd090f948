"""The costumes of the five, four each, as the costume tables name them (costume_<idol>_<n>).

A costume is one cut (top, sleeves, bottom, socks, shoes, accessory) and its
colours: main, light and deep after the bible's recolouring rule, plus an
optional print on its own layer. New costumes are new entries here.
"""

IDOL_COLOURS = {
    1: ("#FF8FB8", "#FFD3E3", "#E0648F"),
    2: ("#7EC8F0", "#CDEBFA", "#4E9FD0"),
    3: ("#7FDCB4", "#CFF3E3", "#4DB88C"),
    4: ("#FFD866", "#FFF0C2", "#E8B53A"),
    5: ("#B9A0F0", "#E3D9FA", "#8D72D6"),
}


def _c(idol, colours=None, **cut):
    main, light, deep = colours or IDOL_COLOURS[idol]
    entry = {"main": main, "light": light, "deep": deep, "trim": "#FFFFFF"}
    entry.update(cut)
    return entry


COSTUMES = {
    # Momoka
    "costume_1_1": _c(1, top="sailor", sleeve="puff", bottom="flare", socks="ankle", shoes="boot",
                      shoe="#FFFFFF", shoe_trim="#FF8FB8", accessory="bow", band_r=("#FFD3E3", "star"),
                      trim="#FF8FB8"),
    "costume_1_2": _c(1, ("#F57A98", "#FFE3EA", "#D9557A"), top="dress", sleeve="puff", bottom="flare",
                      frill="#FFF6EA", socks="ankle", sock_trim="#F57A98", shoes="maryjane", shoe="#D9557A",
                      accessory="bow", acc_colour="#FFF6EA", print="hearts", print_colour="#FFF6EA"),
    "costume_1_3": _c(1, ("#FFD3E3", "#FFFFFF", "#E0648F"), top="yukata", sleeve="wide", bottom="yukata",
                      socks=None, shoes="geta", shoe="#E8C89A", shoe_trim="#E0648F", accessory="obi",
                      acc_colour="#E0648F", obi_knot="#FF8FB8", print="sakura", print_colour="#FF8FB8"),
    "costume_1_4": _c(1, ("#FFB3CE", "#FFEAF2", "#E0648F"), top="gown", sleeve="puff", bottom="gown",
                      socks=None, shoes="heel", shoe="#FFEAF2", shoe_trim="#F2C94C", accessory="star",
                      acc_colour="#F2C94C", print="stars", print_colour="#FFF3B8", trim="#F2C94C"),
    # Mio
    "costume_2_1": _c(2, top="jacket", sleeve="long", bottom="pleated", bottom_colour="#4E9FD0",
                      socks="knee", shoes="loafer", shoe="#3C4F7A", shoe_trim="#7EC8F0", accessory="pendant"),
    "costume_2_2": _c(2, ("#FFFFFF", "#CDEBFA", "#3C4F7A"), top="sailor", sleeve="long", sleeve_colour="#FFFFFF",
                      cuff="#3C4F7A", bottom="pleated", bottom_colour="#3C4F7A", socks="knee", shoes="boot",
                      shoe="#3C4F7A", shoe_trim="#F2C94C", accessory="tie", acc_colour="#4E9FD0", trim="#3C4F7A"),
    "costume_2_3": _c(2, ("#6F93D6", "#C9D8F4", "#4A66A8"), top="gown", sleeve="long", bottom="gown",
                      socks=None, shoes="heel", shoe="#4A66A8", shoe_trim="#CDEBFA", accessory="pendant",
                      print="stars", print_colour="#E6EEFA", trim="#CDEBFA"),
    "costume_2_4": _c(2, ("#7EC8F0", "#FFFFFF", "#3C4F7A"), top="yukata", sleeve="wide", bottom="yukata",
                      socks=None, shoes="geta", shoe="#E8C89A", shoe_trim="#3C4F7A", accessory="obi",
                      acc_colour="#3C4F7A", obi_knot="#CDEBFA", print="clouds", print_colour="#FFFFFF"),
    # Rin
    "costume_3_1": _c(3, top="hoodie", sleeve="short", bottom="culottes", bottom_colour="#FFFFFF",
                      socks="ankle", shoes="sneaker", shoe="#FFFFFF", shoe_trim="#4DB88C", accessory="dogtag",
                      band_l=("#7FDCB4", "band")),
    "costume_3_2": _c(3, ("#4DB88C", "#CFF3E3", "#2F8A66"), top="hoodie", sleeve="long", bottom="culottes",
                      bottom_colour="#5E6B78", socks="ankle", shoes="sneaker", shoe="#2F8A66",
                      accessory="dogtag", band_l=("#7FDCB4", "band")),
    "costume_3_3": _c(3, ("#A8E6B4", "#E8F8EA", "#5DB874"), top="dress", sleeve="puff", bottom="flare",
                      frill="#E8F8EA", socks="ankle", shoes="maryjane", shoe="#5DB874", accessory="brooch",
                      print="leaves", print_colour="#5DB874", band_l=("#7FDCB4", "band")),
    "costume_3_4": _c(3, top="cheer", sleeve="short", bottom="cheer", bottom_colour="#7FDCB4", socks="knee",
                      sock_trim="#7FDCB4", shoes="sneaker", shoe="#FFFFFF", accessory="pompom",
                      acc_colour="#4DB88C", print="stripes", print_colour="#FFFFFF", band_l=("#7FDCB4", "band")),
    # Yuzuha
    "costume_4_1": _c(4, top="baseball", sleeve="long", sleeve_colour="#FFFFFF", cuff="#FFD866",
                      bottom="aline", bottom_colour="#FFF0C2", trim="#E8B53A", socks="ankle", shoes="sneaker",
                      shoe="#FFD866", shoe_trim="#FFFFFF", laces_l="#FFFFFF", laces_r="#FFD866",
                      accessory="patch"),
    "costume_4_2": _c(4, ("#FFD34E", "#FFF3C8", "#E8A23A"), top="dress", sleeve="puff", bottom="flare",
                      frill="#FFFFFF", socks="ankle", shoes="maryjane", shoe="#E8A23A", accessory="brooch",
                      acc_colour="#B9844A", print="flowers", print_colour="#FFF6EA"),
    "costume_4_3": _c(4, ("#C9923A", "#FFF0C2", "#8E6222"), top="jacket", sleeve="long", bottom="pleated",
                      bottom_colour="#E8B53A", print="stripes", print_colour="#C4474A", socks="knee",
                      sock_colour="#5E5468", shoes="boot", shoe="#5E5468", shoe_trim="#FFD866",
                      accessory="star", acc_colour="#FFD866"),
    "costume_4_4": _c(4, top="bee", sleeve="puff", bottom="flare", frill="#FFF6EA", print="stripes",
                      print_colour="#8B6A4E", socks="ankle", shoes="boot", shoe="#8B6A4E",
                      shoe_trim="#FFD866", accessory="bow", acc_colour="#8B6A4E"),
    # Sumire
    "costume_5_1": _c(5, top="blouse", sleeve="puff", bottom="long", bottom_colour="#E3D9FA", trim="#8D72D6",
                      socks="ankle", sock_trim="#E3D9FA", shoes="maryjane", shoe="#FFFFFF", accessory="brooch"),
    "costume_5_2": _c(5, ("#8D72D6", "#E3D9FA", "#5C4196"), top="gown", sleeve="long", bottom="gown",
                      socks=None, shoes="heel", shoe="#E3D9FA", shoe_trim="#E8E8F4", accessory="brooch",
                      acc_colour="#E8E8F4", print="dots", print_colour="#E8E8F4", trim="#E8E8F4"),
    "costume_5_3": _c(5, top="blouse", sleeve="puff", bottom="long", bottom_colour="#B9A0F0", trim="#FFFFFF",
                      socks="ankle", shoes="maryjane", shoe="#8D72D6", accessory="brooch",
                      print="flowers", print_colour="#E3D9FA"),
    "costume_5_4": _c(5, ("#6A5AA8", "#D8D0F4", "#463A80"), top="dress", sleeve="short", bottom="flare",
                      frill="#B9A0F0", socks="ankle", shoes="heel", shoe="#463A80", shoe_trim="#FFD866",
                      accessory="star", acc_colour="#FFE9A0", print="stars", print_colour="#FFE9A0"),
}
