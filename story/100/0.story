# Sunny Palette 0 — Three Hundred Chairs. Early summer: the five and the
# producer walk into the empty Glintvale Hall and count the seats they must
# fill by the summer festival. Forty-two tickets sold.

> bg hall_seats.png  bgm calm  se door
full
  ja 初夏。
     夏祭りまで、あと一か月。
  en Early summer.
     One month until the summer festival.

-
  ja 輝ヶ谷ホールの重い扉を開けると、
     からっぽの客席が、
     ずっと奥まで並んでいた。
  en Push open the heavy doors of Glintvale Hall,
     and empty seats stretch away
     all the way to the back.

> stage momoka_surprised mio_normal rin_surprised
momoka
  ja うわあ……。
     ひろーい……。
  en Wooow...
     It's huge...

momoka
  ja いち、に、さん、し……
     ……じゅうに、じゅうさん……
     ……あれ？ どこまで数えたっけ。
  en One, two, three, four...
     ...twelve, thirteen...
     ...Huh? Where was I?

mio
  ja 三百よ、ももか。
     一階が二百四十、二階が六十。
  en Three hundred, Momoka.
     Two hundred and forty downstairs,
     sixty upstairs.

rin
  ja ……三百て。
     口で言うより、ずっと多いな。
  en ...Three hundred.
     It's a lot more than it sounds, huh.

> stage yuzuha_worried sumire_worried
yuzuha
  ja 今、チケット、何枚売れてるっすか？
  en How many tickets have we sold so far?

sumire
  ja 社長のパン屋さんのお客様が、
     四十二枚、買ってくださいましたわ。
  en The customers at the Boss's bakery
     have bought forty-two.

yuzuha sad
  ja 四十二……。
     あと、二百五十八……。
  en Forty-two...
     Two hundred and fifty-eight to go...

> stage momoka_worried mio_worried rin_worried  bgm sad
-
  ja 五人とも、黙りこんだ。
     広いホールに、だれかの
     ため息だけが響いた。
  en All five of them fall silent.
     Somebody sighs,
     and it echoes round the empty hall.

mio
  ja ……もし、埋まらなかったら。
     この事務所は……。
  en ...If we can't fill it,
     the agency...

momoka determined
  ja 埋まるもん！
     ……ぜったい、埋めるもん。
  en We'll fill it!
     ...We will. We have to.

momoka
  ja ねえ、@name1さん。
     わたしたち、何から始めたらいい？
  en Hey, @name2.
     Where do we even start?
  * +0 チラシを千枚、刷ろう | Let's print a thousand flyers.
  * +1 五人の得意で、人を呼ぼう | Play to your strengths.
  * +0 社長に相談しよう | Let's ask the Boss.

[1]
mio think
  ja 千枚……。
     コピー機が、それまで
     もってくれるといいけれど。
  en A thousand...
     I do hope the copier survives
     that long.

rin
  ja ……チラシだけやと、
     弱い気がするなあ。
     うちらにしか、できへんこと、ないかな。
  en ...Just flyers feels
     a bit weak, though.
     Isn't there something only we can do?

[2]
> stage momoka_surprised mio_surprised rin_surprised
momoka
  ja 五人の、得意……？
  en What we're each good at...?

rin smile
  ja ……それや。
     うちは、踊って人を集める。
     駅前で、見てる人も一緒に踊れるやつ。
  en ...That's it.
     I'll draw people in by dancing.
     At the station — something people can join in.

[3]
mio normal
  ja 社長は、きっとこう言うわ。
     「あんたたちで、考えてごらん」って。
  en I know exactly what the Boss will say.
     "Work it out for yourselves, dears."

rin laugh
  ja ……言いそうやな。
     ほな、うちらにできること、考えよか。
     うちは、駅前で踊る。
  en ...She totally would.
     So let's work out what we can do.
     I'll dance at the station.

[join]
> stage yuzuha_determined mio_normal sumire_smile  bgm daily
yuzuha
  ja 自分は、商店街で声出しっす！
     町内会の放送より、でかく！
  en I'll be out on the shopping street, shouting!
     Louder than the neighbourhood loudspeakers!

sumire
  ja わたくしは……そうですわね。
     花田さんのお友だちの、
     お年寄りのみなさまに、お声がけを。
  en As for me... let me see.
     I'll invite Mrs. Hanada's friends —
     all the older folks in town.

mio
  ja 私は、配る場所と時間の計画を立てるわ。
     ……それと、チラシは、
     今度こそ、私がコピーします。
  en I'll plan where and when we hand out flyers.
     ...And this time,
     I'll make the copies myself.

> stage momoka_happy
momoka
  ja じゃあ、わたしは……
     会った人、みーんなに、手をふる！
     それで、「来てね！」って言う！
  en Then I'll...
     wave at absolutely everyone I meet!
     And say, "Come and see us!"

> stage rin_laugh momoka_happy yuzuha_laugh
rin
  ja それ、いつもやってるやん！
  en You do that already!

momoka laugh
  ja えへへ。
     いつもの百倍、やるの！
  en Ehehe.
     I'll do it a hundred times more!

> stage mio_smile momoka_determined sumire_smile  bgm bright
mio
  ja ……ふふっ。
     では、ひとり六十人。
     五人で、三百。
  en ...Hm.
     Then sixty people each.
     Five of us — three hundred.

momoka
  ja みんな、手、出して！
  en Everyone, put your hands in!

-
  ja 五つの手が、からっぽの客席の前で
     重なった。
     それから、ひとつ多い手が、その上に。
  en Five hands pile up
     in front of the empty seats.
     Then one more hand on top.

momoka happy
  ja えへへ。@name1さんのぶんも、ね！
  en Ehehe. Yours too, @name2!
  * +0 六人目だね | That makes six.
  * +1 いっしょに、満員にしよう | Let's fill this place together.
  * +0 がんばってね | You can do it.

[1]
> stage rin_laugh momoka_happy mio_smile
rin
  ja 六人目て。
     プロデューサーは、手、出すだけやで。
  en "Six"?
     Producers only do the hand part, y'know.

[2]
momoka happy
  ja うん！
     いっしょに！
  en Yeah!
     Together!

[3]
momoka laugh
  ja がんばるのは、みんなだよ！
     @name1さんも！
  en We're ALL doing it!
     You too, @name2!

[join]
all
  ja せーのっ！
     ひだまりパレット、はじまるよー！
  en One, two—
     Sunny Palette, here we go!

> se applause
full
  ja 三百の空っぽの椅子に、
     五人の声が、こだました。
  en Five voices echoed
     across three hundred empty chairs.
