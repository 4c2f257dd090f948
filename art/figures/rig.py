"""The one puppet rig every idol shares: joints, where they sit and what hangs from what.

Positions are points in the parent's space, y up (the .sam convention); the file's
origin is between the feet on the floor. Side "l" is the one on the viewer's left.
"""

HIP = (0, 45)          # waist, the root of the body
NECK = (0, 27)         # from the waist
HEAD = (0, 4)          # the chin, from the base of the neck
SHOULDER = 9.5         # half the shoulder width
SHOULDER_Y = 25
UPPER_ARM = 14
FOREARM = 13
LEG_X = 5
LEG_Y = -1
THIGH = 21
SHIN = 18

# name, parent, position, z. A negative z sits behind the parent's picture.
JOINTS = [
    ("hip", None, HIP, 0),
    ("drums", None, (0, 44), 1),
    ("keyboard", None, (0, 40), 1),
    ("skirt_back", "hip", (0, 0), -3),
    ("thigh_l", "hip", (-LEG_X, LEG_Y), 0),
    ("shin_l", "thigh_l", (0, -THIGH), 0),
    ("shoe_l", "shin_l", (0, -SHIN), 1),
    ("thigh_r", "hip", (LEG_X, LEG_Y), 0),
    ("shin_r", "thigh_r", (0, -THIGH), 0),
    ("shoe_r", "shin_r", (0, -SHIN), 1),
    ("skirt_front", "hip", (0, 0), 2),
    ("torso", "hip", (0, 0), 4),
    ("neck", "torso", NECK, -1),
    ("head", "neck", HEAD, 0),
    ("accessory", "torso", (0, 0), 2),
    ("guitar_e", "torso", (2, 4), 3),
    ("guitar_a", "torso", (2, 4), 3),
    ("bass", "torso", (2, 4), 3),
    ("arm_l", "torso", (-SHOULDER, SHOULDER_Y), 4),
    ("forearm_l", "arm_l", (0, -UPPER_ARM), 0),
    ("hand_l", "forearm_l", (0, -FOREARM), 1),
    ("stick_l", "hand_l", (0, -3), -1),
    ("arm_r", "torso", (SHOULDER, SHOULDER_Y), 4),
    ("forearm_r", "arm_r", (0, -UPPER_ARM), 0),
    ("hand_r", "forearm_r", (0, -FOREARM), 1),
    ("mic", "hand_r", (0, -3), -1),
    ("stick_r", "hand_r", (0, -3), -1),
]

# Instruments and the microphone are hidden at rest; a section shows its own.
PROPS = {"drums", "keyboard", "guitar_e", "guitar_a", "bass", "mic", "stick_l", "stick_r"}

# Limbs whose rotations are written "outward positive" in poses: the right-hand
# side turns the other way, so one pose value means the same movement on both.
MIRRORED = {"arm", "forearm", "hand", "thigh", "shin", "shoe"}


def side_sign(joint):
    base, _, side = joint.rpartition("_")
    return -1 if side == "r" and base in MIRRORED else 1
