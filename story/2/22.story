# Mio ending 22 — A Piece of the Sea (love 75% or more). At sunset by the
# river, Mio gives the producer the sea glass and says her dream out loud,
# and that she would like to lean on someone too.

> bg riverside_evening.png  bgm calm  se waves
full
  ja 夕市ライブの、次の日の夕方。
     川べりの、いつものステージ。
  en The evening after the market live.
     The usual stage by the river.

> stage mio2_normal
mio
  ja @name1さん。
     少し、歩きませんか。
  en Producer @name1.
     Would you walk with me a little?

-
  ja 川の音を聞きながら、
     ふたりで土手を歩いた。
  en The two of you walk along the bank,
     listening to the river.

mio smile
  ja 青浜の海と、この川。
     同じ音がするんです。
     だから、はじめから、この町が好きでした。
  en The sea at Aohama and this river
     sound the same.
     That's why I liked this town from the very start.

> extra sea_glass.png
mio shy
  ja これを、受け取ってもらえますか。
     あの日、浜で拾ったシーグラスです。
  en Would you accept this?
     It's the sea glass I picked up on the beach
     that day.
  * +3 大事にする | I'll treasure it.
  * +1 きれいだね | It's beautiful.
  * +0 澪が持ってたほうがいいよ | You should keep it.

[1]
> extra delete
mio smile
  ja ……はい。
     そうしてもらえると、思っていました。
  en ...Thank you.
     I thought you might say that.

[2]
> extra delete
mio smile
  ja ええ。
     波に何年も、みがかれてきたんですから。
  en Yes.
     The waves have been polishing it for years.

[3]
> extra delete
mio normal
  ja いいえ。
     @name1さんに、持っていてほしいんです。
  en No.
     I'd like you to have it.

[join]
> extra delete  stage mio2_normal  bgm warm
mio
  ja 私の夢を、聞いてもらえますか。
  en Will you listen to my dream?

mio determined
  ja ひだまりパレットを、
     誰でも寄りかかれるような
     グループにしたいんです。
  en I want to make Sunny Palette
     a group that anyone can lean on.

mio smile
  ja 疲れた人も、さみしい人も、
     道にまよった人も。
     私たちの歌に、寄りかかれるように。
  en People who are tired, or lonely,
     or who've lost their way.
     So they can lean on our songs.

mio
  ja それから、五人の曲を、もっと書きたい。
     ……今度は、はじめから、五人で。
  en And I want to write more songs for the five of us.
     ...This time, with all five of us from the start.

mio shy
  ja それと……もうひとつ。
  en And... one more thing.

mio
  ja みんなを支えるだけじゃなくて、
     私も、誰かに寄りかかっていいんだって。
     青浜で、やっと分かったんです。
  en It isn't only about holding everyone up.
     I'm allowed to lean on someone too.
     I finally understood that, back in Aohama.

mio teary
  ja だから……この夢を、
     @name1さんに預けてもいいですか。
     一緒に、持っていてほしいんです。
  en So... may I trust this dream to you, @name2?
     I'd like us to carry it together.
  * +3 うん。一緒に持っていこう | Yes. We'll carry it together.
  * +1 まかせて | Leave it to me.
  * +0 澪なら、ひとりでも大丈夫だよ | You'd manage alone, Mio.

[1]
mio happy
  ja ……はい。
     ありがとうございます、@name1さん。
  en ...Thank you.
     Thank you so much, @name2.

[2]
mio smile
  ja ……ふふっ。
     では、半分だけ、おまかせします。
     もう半分は、私が持ちますから。
  en ...Hm.
     Then I'll leave half of it to you.
     I'll carry the other half myself.

[3]
mio normal
  ja ……そうかもしれません。
     でも、ひとりでやるのは、
     もう、やめたんです。
  en ...Perhaps I would.
     But I've stopped
     doing things on my own.

[join]
> stage mio2_laugh
-
  ja 澪が笑った。
     声をあげて、まっすぐに。
  en Mio laughs —
     out loud, without holding back.

full
  ja 夕日の中で、高く結んだ髪が、
     川の風にゆれていた。
  en In the setting sun,
     her high-tied hair
     swayed in the wind off the river.
