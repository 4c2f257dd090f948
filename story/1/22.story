# Momoka ending 22 — Right in the Middle of Everyone (love 75% or more). At
# dawn, with her hair up in two buns and the fair's ribbon round one of
# them, Momoka tells the producer her dream out loud.

> bg riverside_dawn.png  bgm morning  se birds
full
  ja 春まつりの、次の朝。
     いつもの、夜明けのステージ。
  en The morning after the Spring Fair.
     The usual stage, at the usual dawn.

> stage momoka2_shy
momoka
  ja あ……@name1さん！
     ……えへへ。どうかな、これ。
  en Oh... @name2!
     ...Ehehe. What do you think?

-
  ja ツインテールが、頭の上で
     ふたつのおだんごになっていた。
     片方に、春まつりのリボンが結んである。
  en Her twin tails are wound up
     into two buns on top of her head.
     Round one of them is tied the ribbon from the fair.

momoka smile
  ja すみれちゃんに、結んでもらったの。
     ちょっとだけ、お姉さんっぽいでしょ？
  en Sumire put it up for me.
     I look a little more grown-up, right?
  * +3 春まつりのリボン、似合ってる | The fair's ribbon suits you.
  * +1 かわいいね | It's cute.
  * +0 ツインテールのほうが好きかな | I miss the twin tails.

[1]
momoka happy
  ja えへへ、気づいてくれた！
     これ、わたしの、はじめての
     ステージのしるしなんだ。
  en Ehehe, you noticed!
     It's a keepsake from
     my very first stage.

[2]
momoka shy
  ja えへへ……ありがと。
     これ、春まつりのリボンなんだよ。
  en Ehehe... Thanks.
     It's the ribbon from the Spring Fair, see?

[3]
momoka laugh
  ja もー！ 大丈夫、ほどけば
     すぐ、いつものわたしだよ！
     ……でも、今日はこっちの気分なの。
  en Hey! Don't worry, let it down
     and I'm my usual self again!
     ...But today I'm in the mood for this.

[join]
> stage momoka2_normal
momoka
  ja ねえ、@name1さん。
     わたしね、夢があるんだ。
     まだ、誰にも言ったことないの。
  en Hey, @name2.
     I've got a dream, you know.
     I've never told anyone before.

momoka
  ja いちばん最初に、
     @name1さんに聞いてほしくて。
  en I wanted you
     to be the first to hear it.

> bgm warm
momoka determined
  ja 客席のみんなが、ひとり残らず
     笑顔になるステージ。
  en A stage where every single person
     in the audience is smiling.

momoka smile
  ja むすっとした人も、
     つまんなそうな人も、
     ……いじわるそうな人も、ぜんぶ。
  en Even the grumpy ones.
     Even the bored ones.
     ...Even the ones who look a bit mean.

momoka
  ja わたし、歌もダンスも、
     いちばんじゃないけど。
     真ん中から、みんなを見てることはできる。
  en I'm not the best singer,
     or the best dancer.
     But from the middle, I can watch over everyone.

momoka
  ja みんながきらきらしたら、
     客席も、きっときらきらするよね。
     ……春まつりで、わかったんだ。
  en When everyone on stage is shining,
     the audience starts shining too.
     ...That's what I learned at the Spring Fair.

momoka shy
  ja だから、この夢……
     @name1さんに、持っててほしい。
     ……ううん。一緒に、持っててほしいの。
  en So this dream...
     I want you to hold on to it.
     ...No. I want us to hold on to it together.
  * +3 一緒にかなえよう | Let's make it come true.
  * +1 大事に預かるよ | I'll take good care of it.
  * +0 大きな夢だね | That's a big dream.

[1]
momoka teary
  ja ……うん。
     ……うんっ！
  en ...Yeah.
     ...Yeah!

[2]
momoka happy
  ja えへへ……。
     じゃあ、ときどき、
     落としてないか確かめるからね！
  en Ehehe...
     Then I'll check every now and then
     to make sure you haven't dropped it!

[3]
momoka determined
  ja うん、大きいよ！
     だから、ひとりじゃ持ちきれないの。
     手伝ってね！
  en Yep, it's big!
     That's why I can't carry it on my own.
     You'll help, right?

[join]
> stage momoka2_happy
momoka
  ja よーし！ じゃあ、今日の練習、
     始めよっか！
     ワン、ツー、スリー、フォー……！
  en Okay! Then let's start
     today's practice!
     One, two, three, four...!

full
  ja 朝日の中で、
     おだんご頭の女の子が、
     くるりと一回、ターンを決めた。
  en In the morning sun,
     the girl with her hair in two buns
     spins — and lands the turn perfectly.
