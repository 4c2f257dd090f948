# Momoka's story: that she is only loud, not good — and that a centre is the
# one who makes the others shine. "level" is her shown level; "coin" the price.
chapter 0   level 0   coin 0   open   next 1
  title 夜明けのステージ | The Dawn Stage
  about 川べりの野外ステージで、誰より早く練習する女の子がいた。 | Someone is already practising on the riverside stage before the town wakes up.
chapter 1   level 3   coin 300   next 2
  title センターのポスター | The Centre of the Poster
  about 春まつりのポスターの真ん中に、桃花。通りすがりのひと言が、胸に残る。 | Momoka is in the middle of the Spring Fair poster. A passing remark sticks with her.
chapter 2   level 6   coin 1000   next 3
  title 雷の日 | Thunder Days
  about 雨と雷と停電。まっくらな事務所で、桃花がバケツをたたきはじめる。 | Rain, thunder and a power cut. In the dark office, Momoka starts drumming on buckets.
chapter 3   level 9   coin 2000   next 4
  title ばらばらのリハーサル | The Rehearsal That Fell Apart
  about まつりのステージで、歌がほどけた。センターにできることって、何だろう。 | On the festival stage, the song comes apart. What can a centre really do?
chapter 4   level 12   coin 3500   next ed
  title 春まつりのセンター | Centre of the Spring Fair
  about 春まつり当日。いちばん前の席には、腕組みをしたおじいさん。 | The day of the Spring Fair. In the front row: an old man with his arms folded.
chapter 21   level 15   coin 5000   next clear
  title またあしたね | See You Tomorrow
  about 春まつりの次の日。桃花がくれたのは、みんなのサイン入りのポスター。 | The day after the fair, Momoka shows off a poster signed by everyone.
chapter 22   level 15   coin 5000   next clear
  title みんなの真ん中で | Right in the Middle of Everyone
  about 夜明けのステージで、桃花が、誰にも言ったことのない夢を話してくれる。 | On the dawn stage, Momoka tells you a dream she has never told anyone.
