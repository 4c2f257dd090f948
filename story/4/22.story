# Yuzuha ending 22 — All the Way to Shiomiura (love 75% or more). By the river
# at night, with her fringe pinned back by the lemon hairpins her brothers
# sent, Yuzuha says her dream out loud: loud enough to reach home, soft
# enough to reach one person.

> bg riverside_evening.png  bgm calm  se waves
full
  ja おはなし会の、次の日の夕方。
     川べりのステージ。
  en The evening after storytime.
     The stage by the river.

> stage yuzuha2_shy
yuzuha
  ja プロデューサー……
     ……いや、@name1先輩。
     これ、見てほしいっす。
  en Producer...
     ...no — @name2!
     I want you to see this.

-
  ja 柚葉の前髪が、レモン色のピンで
     ×の形に留めてあった。
     アホ毛だけは、いつもどおり立っている。
  en Yuzuha's fringe is pinned back
     with two lemon-yellow hairpins in an X.
     Only her one stubborn tuft stands up as usual.

> extra hairpins.png
yuzuha smile
  ja 汐見浦から、小包が届いたっす。
     弟たちが、おこづかいで買ったって。
     「ねえちゃんの顔が、よく見えるように」。
  en A parcel came from Shiomiura.
     My brothers bought these with their pocket money.
     "So everyone can see your face better."
  * +1 似合ってる | They suit you.
  * +0 前髪、じゃまだったの？ | Was your fringe in the way?
  * +3 空くんたちも、聞いてたんだね | So your brothers heard?

[1]
> extra delete
yuzuha shy
  ja ……あざっす。
     ……照れるっす。
  en ...Thanks.
     ...This is embarrassing.

[2]
> extra delete
yuzuha laugh
  ja ぜんぜんっす！
     でも、弟たちの気持ちっす！
  en Not at all!
     But it's from my brothers!

[3]
> extra delete
yuzuha teary
  ja ……っす。
     母ちゃんが、電話の子守歌のこと、
     みんなに話したらしいっす。
  en ...Yeah.
     Mum told them all about
     the lullaby on the phone.

[join]
> extra delete  stage yuzuha2_normal  bgm warm
yuzuha
  ja @name1先輩。
     自分の夢、聞いてほしいっす。
  en @name2.
     I want you to hear my dream.

yuzuha determined
  ja 汐見浦まで届くくらい、
     でかい声で歌うことっす。
     ……それは、前から言ってたっすけど。
  en To sing so loud
     it carries all the way to Shiomiura.
     ...I've said that one before, though.

yuzuha smile
  ja もうひとつ、増えたっす。
     たったひとりに届くくらい、
     小さな声でも歌えるようになること。
  en Now there's one more.
     To be able to sing softly enough
     to reach just one person.

yuzuha
  ja でかい声と、小さい声。
     両方できたら、どんな会場でも
     こわくないっす。
  en A loud voice and a soft voice.
     If I've got both,
     no hall in the world can scare me.

yuzuha shy
  ja いつか、でっかいホールで歌うとき……
     先輩には、いちばん前の席に
     いてほしいっす。
  en Someday, when I sing in a huge hall...
     I want you
     right there in the front row.

yuzuha
  ja それで、静かになったら、
     サインを出してほしいっす。
     ……自分の夢、先輩に預けるっす。
  en And when it goes quiet,
     give me the sign.
     ...I'm trusting you with my dream.
  * +0 前の席は、取れるかな | Can I get a front-row seat?
  * +3 サインは、いつでも出すよ | I'll always give you the sign.
  * +1 楽しみにしてる | I can't wait.

[1]
yuzuha laugh
  ja 取ってくるっす！
     自分が、並んででも！
  en I'll get you one!
     I'll queue for it myself!

[2]
yuzuha teary
  ja ……っす。
     ……今度も、ぜったい、
     落とさないっす。
  en ...Yeah.
     ...And this time too,
     I won't drop it. Ever.

[3]
yuzuha happy
  ja 押忍！
     待っててくださいっす！
  en Roger!
     Just you wait!

[join]
> stage yuzuha2_determined
yuzuha
  ja ……よし。
     汐見浦に向かって、一曲いくっす！
     届けーーーっ！！
  en ...Right.
     One song, aimed at Shiomiura!
     Let it reach all the waaay!!

> se birds
full
  ja 川べりの鳥たちが、
     また、いっせいに飛び立った。
  en And once again,
     every bird on the riverbank
     took off at once.
