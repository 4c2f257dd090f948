# Sunny Palette 2 — The Night Before. The eve of the concert, 291 tickets
# sold and rain in the forecast. On the bakery roof the five admit what
# scares them, the Boss brings melon bread, and they decide what matters.

> bg rooftop_night.png  stage momoka_worried mio_normal rin_normal  bgm night  se rain
full
  ja 夏祭りの、前の夜。
     パン屋さんの屋上。
  en The night before the summer festival.
     The bakery roof.

-
  ja 雨は、小ぶりになっていた。
     チケットは、二百九十一枚。
     あと、九枚。
  en The rain has eased off.
     Two hundred and ninety-one tickets sold.
     Nine to go.

momoka
  ja ……眠れないね。
  en ...Can't sleep, huh?

mio
  ja ええ。
     私も、さっきから、
     ノートを三回、読みかえしているわ。
  en No.
     I've read through my notebook
     three times already.

rin
  ja うちも。
     足が、勝手にステップふんでまう。
  en Me neither.
     My feet keep doing the steps on their own.

> stage yuzuha_worried sumire_worried momoka_worried
yuzuha
  ja 自分、こわいっす。
     明日、もし客席が、しーんとしたら。
  en I'm scared.
     If the hall goes quiet tomorrow...

sumire
  ja わたくしも……。
     たくさんの方に見られると、
     また、お顔のことばかり、と思ってしまって。
  en Me too...
     When so many people are watching,
     I start thinking it's only my face again.

momoka sad
  ja わたしは……
     三百人のうち、ひとりでも
     つまんなそうな顔をしてたら、って。
  en And me...
     What if even one person out of three hundred
     looks bored?

> stage mio_worried
mio
  ja ……それに。
     もし、満員にならなかったら。
     この事務所は、閉まって、みんな……。
  en ...And.
     If we don't fill it,
     the agency closes, and we all...

-
  ja 澪は、その先を言えなかった。
  en Mio can't bring herself to finish.

> se steps  stage momoka_surprised mio_surprised rin_surprised  bgm calm
boss
  ja おやおや。
     明日の主役たちが、こんな時間に
     夜ふかしかい。
  en My, my.
     Tomorrow's stars,
     still up at this hour?

> extra melonpan.png
-
  ja 社長が、紙袋をかかえて、
     屋上の階段を上がってきた。
     焼きたての、メロンパンのにおい。
  en The Boss comes up the stairs to the roof
     with a paper bag.
     The smell of fresh-baked melon bread.

boss
  ja ほら、お食べ。
     明日は、体力勝負だよ。
  en Here, eat.
     Tomorrow's going to take all your strength.

> extra delete
boss
  ja ……ねえ、あんたたち。
     わたしはね、三百人なんて、
     どうでもいいと思ってるんだよ。
  en ...Listen, girls.
     I honestly don't care
     about the three hundred.

> stage momoka_surprised mio_surprised yuzuha_surprised
mio
  ja 社長……？
     でも、満員にならなかったら、事務所が……。
  en Boss...?
     But if we don't fill the hall, the agency...

boss
  ja 事務所なんてのは、建物さ。
     パン屋の二階が空いたって、
     わたしは、パンを焼くだけだよ。
  en An agency's just a building, dear.
     If the room above the bakery empties out,
     I'll just go on baking bread.

boss
  ja それより、わたしが見たいのはね。
     あの五人が、五人で笑ってるところさ。
     はじめて、屋上で歌った夜みたいに。
  en What I want to see instead
     is the five of you, laughing together.
     Like that first night you sang up here.

> stage momoka_teary mio_teary rin_normal  bgm warm
momoka
  ja ……社長。
  en ...Boss.

-
  ja 五人は、顔を見合わせた。
     屋上の、あの夜のこと。
     歌がばらばらになって、みんなで笑った夜。
  en The five of them look at each other.
     That night, up on this roof.
     The night the song fell apart, and they all laughed.

momoka
  ja ……ねえ、@name1さん。
     明日、わたしたち、
     何を見せたらいいのかな。
  en ...Hey, @name2.
     Tomorrow,
     what should we show them?
  * +0 いちばん上手な歌とダンス | Your best singing and dancing.
  * +1 五人で笑ってるところ | The five of you, laughing.
  * +0 満員の客席を、見てきて | Go and see a full house.

[1]
rin normal
  ja ……せやな。
     練習したぶんは、ぜんぶ出す。
     でも、それだけやないな。
  en ...Yeah.
     We'll give it everything we practised.
     But it's not just that, is it?

[2]
> stage momoka_happy mio_smile rin_smile
momoka
  ja ……えへへ。
     うん。それ、いちばん得意！
  en ...Ehehe.
     Yeah. That's what we're best at!

mio
  ja ……ふふっ。
     そうね。それなら、私たち、
     だれにも負けないわ。
  en ...Hm.
     You're right. At that,
     nobody can beat us.

[3]
> stage yuzuha_determined momoka_normal sumire_normal
yuzuha
  ja ……見てくるっす。
     でも、その前に、
     見てもらうっす。自分たちを。
  en ...We'll see it.
     But first,
     they're going to see us.

[join]
> stage yuzuha_smile momoka_happy sumire_smile
sumire
  ja うふふ。
     では、明日は、
     いつものわたくしたちで。
  en Hehe.
     Then tomorrow,
     we'll just be ourselves.

yuzuha
  ja でかい声も、小さい声も、
     ぜんぶ出すっす！
  en Loud voice, soft voice,
     I'm giving it all!

> stage momoka_determined mio_determined rin_determined
momoka
  ja よーし！
     みんな、手、出して！
  en Okay!
     Everyone, hands in!

-
  ja 雨上がりの屋上で、
     五つの手と、ひとつの手が、重なった。
  en On the roof, after the rain,
     five hands and one more pile up together.

all
  ja せーのっ！
     ひだまりパレット、はじまるよー！
  en One, two—
     Sunny Palette, here we go!

> bgm stop  se phone
-
  ja そのとき、事務所の電話が、
     下の階で鳴りだした。
  en Just then, the office phone
     starts ringing downstairs.

> stage mio_surprised
mio
  ja こんな時間に……？
     ……私が出ると、切れるかもしれないわ。
     @name1さん、お願いできますか。
  en At this hour...?
     ...If I answer, it'll probably cut out.
     Producer @name1, would you?

full
  ja 電話の向こうで、聞きおぼえのある
     大きな声が言った。
     「チケット、九枚。まだ、あるか？」
  en On the other end,
     a loud, familiar voice says:
     "Nine tickets. Any left?"

> stage momoka_surprised
momoka
  ja ……あっ！
     春まつりの、おじいさんだ！
  en ...Oh!
     It's the old man from the Spring Fair!
