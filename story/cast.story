# Who speaks in the chapters: the speaker's id, then the name plate in
# Japanese | English. An id that is also a figure's name (story/character/<id>/)
# lets a speaker line change her expression: "momoka happy".
# A chapter may add its own speakers with "cast ID JAPANESE | ENGLISH".
momoka   桃花 | Momoka
mio      澪 | Mio
rin      凛 | Rin
yuzuha   柚葉 | Yuzuha
sumire   すみれ | Sumire
boss     社長 | Boss
you      @name1 | @name2
all      みんな | Everyone
