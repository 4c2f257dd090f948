# Sumire 2 — A Slower Tempo. Rin's routine is fast and Sumire falls behind;
# she offers to just stand at the back and look nice, since that is all she is
# for. The producer notices her squinting at the music, and she owns up to
# the glasses she hides.

> bg practice_room.png  stage rin_determined sumire_worried  bgm dance
full
  ja 練習室。
     凛の新しい振りの、三日目。
  en The practice room.
     Day three of Rin's new routine.

rin
  ja すみれ姉、ターンのとこ、
     また半拍おそいで。
  en Sumi, you're half a beat late
     on the turn again.

sumire
  ja ごめんなさい……。
     もう一度、お願いいたします。
  en I'm so sorry...
     Once more, if you would.

> se steps
-
  ja 二度目も、三度目も。
     すみれだけが、ほんの少し、
     みんなから遅れてしまう。
  en The second time, and the third.
     Only Sumire falls a little behind,
     every time.

> stage sumire_sad
sumire
  ja ……あの。
     わたくし、このサビのところは、
     後ろで立っているだけでは、いけませんか。
  en ...Um.
     For the chorus, might I
     just stand at the back?

sumire
  ja みなさんの後ろで、にこにこしていれば……。
     わたくし、それくらいしか、
     お役に立てませんもの。
  en If I stand behind everyone and smile...
     That's about all
     I'm good for, after all.
  * +0 それもいいかもね | That might work.
  * +1 そんなことないよ | That's not true.
  * +3 すみれの速さで、一回踊ってみて | Dance it at your own pace.

[1]
> stage rin_angry sumire_surprised
rin
  ja あかん。
     そんなん、すみれ姉のための振りちゃう。
  en No way.
     That's not what I made this routine for.

[2]
sumire worried
  ja ……おやさしいのね。
     でも、わたくし、遅いのですもの。
  en ...You're kind.
     But I am slow, you know.

[3]
sumire surprised
  ja わたくしの、速さで……？
  en At my own pace...?

> bgm calm
-
  ja すみれが、ゆっくりと踊りはじめた。
     ひとつひとつの動きが、ていねいで、
     指の先まで、やわらかかった。
  en Sumire begins to dance, slowly.
     Every movement is careful,
     soft right to her fingertips.

> stage rin_surprised sumire_normal
rin
  ja ……きれいやん。
     ……なんやねん、めっちゃきれいやん。
  en ...That's beautiful.
     ...What the heck, that's gorgeous.

[join]
> stage rin_think sumire_normal  bgm calm
rin
  ja ……なあ、すみれ姉。
     サビの最後、すみれ姉だけ、
     ゆっくり回るのは、どうや。
  en ...Hey, Sumi.
     At the end of the chorus,
     what if you alone turn slowly?

rin smile
  ja みんなが止まったあとに、
     すみれ姉が、ゆっくり一回転。
     そのほうが、ぜったい目立つ。
  en Everyone freezes,
     and then you do one slow turn.
     It'll stand out way more.

sumire surprised
  ja まあ……。
     よろしいのかしら。
  en Oh my...
     Would that really be all right?

> bg music_room.png  stage sumire_think  bgm piano
full
  ja 休憩時間。音楽室。
     すみれが、新しい振りの譜面と
     曲の楽譜を、見くらべていた。
  en Break time, in the music room.
     Sumire is comparing the new routine's notes
     with the sheet music.

-
  ja 楽譜に、鼻がつくほど顔を近づけて。
     それから、目を細めて、遠ざけて。
  en She leans in until her nose
     almost touches the music.
     Then she squints and pulls it away again.
  * +3 ……目、悪いの？ | ...Is your eyesight bad?
  * +1 楽譜、大きくしようか？ | Shall I enlarge the music?
  * +0 明かり、つけようか？ | Shall I put the light on?

[1]
sumire surprised
  ja ……！
  en ...!

sumire shy
  ja ……気づかれて、しまいましたのね。
  en ...So you noticed.

[2]
sumire surprised
  ja ……まあ。
     そこまで、見えていまして？
  en ...Oh my.
     Was it that obvious?

sumire shy
  ja ……白状いたしますわ。
  en ...I'll confess.

[3]
sumire normal
  ja いいえ、明かりのせいでは……。
  en No, it isn't the light...

sumire shy
  ja ……いいえ。
     白状いたしますわね。
  en ...No.
     I'll be honest with you.

[join]
sumire
  ja わたくし、目が、悪いんですの。
     ほんとうは、眼鏡がないと、
     楽譜も、案内板も、よく見えなくて。
  en My eyesight is poor.
     Without my glasses,
     I can't really read music, or street maps.

sumire worried
  ja 道に迷うのも、
     たぶん、半分はそのせいですわ。
  en The getting lost —
     I expect that's half of it.

> extra glasses.png
-
  ja すみれが、かばんの奥から、
     丸い眼鏡をそっと取り出した。
     うすむらさきの、細いふち。
  en From the very bottom of her bag,
     Sumire takes out a pair of round glasses —
     thin frames, pale lavender.

> extra delete
sumire sad
  ja でも、アイドルですもの。
     お顔が、いちばん大事でしょう？
     眼鏡をかけたら、がっかりされますわ。
  en But I'm an idol.
     My face matters most, doesn't it?
     People would be disappointed in glasses.
  * +1 眼鏡も、似合うと思う | I think glasses would suit you.
  * +3 楽譜が見えるほうが、すみれらしい | Seeing the music is more you.
  * +0 コンタクトにしたら？ | What about contacts?

[1]
sumire shy
  ja ……まあ。
     そう、でしょうか。
  en ...Oh my.
     Do you really think so?

[2]
sumire surprised
  ja わたくし、らしい……。
  en More... me...

sumire think
  ja ……そう、ですわね。
     ピアノの前で、楽譜が見えないのは、
     とても、わたくしらしくないですわ。
  en ...I suppose it is.
     Sitting at a piano, unable to read the music —
     that's not very like me at all.

[3]
sumire worried
  ja ……それも、考えましたの。
     でも、目に何かを入れるのが、
     どうしても、こわくて。
  en ...I did consider it.
     But putting something in my eyes —
     I simply can't bring myself to.

[join]
sumire normal
  ja ……今すぐに、とは申せませんわ。
     でも、少し、考えてみます。
  en ...I can't promise right away.
     But I'll give it some thought.

sumire
  ja プロデューサー様。
     このこと、しばらくは、
     ふたりだけのひみつに、してくださる？
  en Producer.
     Could this stay
     just between the two of us, for now?
  * +3 決めるまで、誰にも言わない | Not a word till you decide.
  * +1 わかった | All right.
  * +0 みんなには話したほうがいいよ | You should tell everyone.

[1]
sumire smile
  ja ありがとう存じます。
     ……ゆっくり、決めさせてくださいな。
  en Thank you.
     ...Let me decide in my own time.

[2]
sumire smile
  ja ありがとう存じます。
  en Thank you.

[3]
sumire worried
  ja ……そう、ですわね。
     いつかは、きっと。
  en ...Yes, I suppose.
     Someday, surely.

[join]
full
  ja 音楽室の窓から、
     夕日が、ピアノの上に
     ゆっくりと差しこんでいた。
  en Through the music room window,
     the evening sun slowly crept
     across the piano.
