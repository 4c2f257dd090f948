# Mio 3 — The Stage of Four. Saturday in Aohama: Mio works the fish shop at
# dawn and cannot stop checking her phone, while in Glintvale the other four
# play the mini-live without her. Her father and a piece of sea glass help
# her see what it means that they could.

cast riku  陸 | Riku
cast dad  澪の父 | Mio's dad

> bg harbour.png  bgm morning  se waves
full
  ja 土曜日、朝四時。
     青浜の港。
  en Saturday, four in the morning.
     The harbour at Aohama.

-
  ja まだ暗い空の下で、
     市場の明かりだけが
     白く光っていた。
  en Under a sky that's still dark,
     only the lights of the fish market
     shine white.

> stage mio_determined
mio
  ja いらっしゃいませ！
     今朝のアジ、脂がのっていますよ！
  en Good morning! Do come and look!
     This morning's mackerel is beautifully fresh!

> stage mio_normal
riku
  ja 姉ちゃん、声、でかくなったなあ。
     アイドルの練習って、すげえ。
  en Sis, your voice has got loud.
     Idol training's no joke, huh.

mio smile
  ja ふふっ。毎朝、発声練習しているもの。
  en Hm. We do vocal warm-ups every morning.

-
  ja 弟の陸は、澪の弟たちの中でいちばん上、
     十四歳だった。
  en Riku is the eldest of her younger brothers,
     fourteen years old.

> stage mio_worried
-
  ja 昼が近づくにつれて、
     澪は何度も、エプロンのポケットの
     スマートフォンを取り出した。
  en As midday draws near,
     Mio keeps pulling her phone
     out of her apron pocket.

mio
  ja ……まだ、十一時。
     ミニライブは、二時から。
     ……さっきも、確かめたわね。
  en ...Only eleven.
     The mini-live is at two.
     ...I just checked that, didn't I?

> se phone
-
  ja そのとき、電話が鳴った。
     画面に表示されたのは、
     事務所の番号だった。
  en Just then, the phone rings.
     The number on the screen
     is the office.

mio surprised
  ja @name1さん！
     何かあったんですか！？
     誰か、具合でも――
  en Producer @name1!
     Has something happened!?
     Is someone unwell—
  * +1 何もないよ。声が聞きたくて | Nothing. Just checking in.
  * +0 すみれが、会場への道で迷ってる | Sumire's lost on the way.
  * +3 大丈夫。みんな、澪の計画どおり | All fine. Right on schedule.

[1]
mio surprised
  ja ……そう、ですか。
     驚かさないでください。
  en ...I see.
     Please don't frighten me like that.

mio smile
  ja ……でも、ありがとうございます。
     少し、ほっとしました。
  en ...But thank you.
     I'm a little relieved.

[2]
mio surprised
  ja えっ！？
     すみれさん、会場は商店街の――
  en What!?
     Sumire, the venue is on the shopping street—

mio worried
  ja ……いえ。凛が迎えに行ったんですね。
     ……はい。分かりました。
     大丈夫、ですよね。
  en ...No, Rin's gone to fetch her.
     ...Yes. I understand.
     It'll be fine, won't it?

[3]
mio surprised
  ja 私の……計画どおり？
  en Following my plan...?

mio smile
  ja ……ふふっ。
     時間に細かいって、
     みんなに文句を言われていませんか？
  en ...Hm.
     I expect they're all complaining
     that I'm too fussy about timing?

[join]
mio normal
  ja ……あの。
     みんなに、伝えてもらえますか。
     ……いえ、やっぱり、いいです。
  en ...Um.
     Could you pass something on to everyone?
     ...No. Never mind.

mio
  ja 私が何か言ったら、
     みんな、それに合わせようとするから。
     今日は、みんなのステージです。
  en If I say anything,
     they'll all try to do it my way.
     Today is their stage.

> stage mio_normal  bgm calm
full
  ja 午後二時。
     市場の片づけの時間。
  en Two in the afternoon.
     Time to clear up the market.

dad
  ja 澪。
     さっきから、箱を三回数えとるぞ。
  en Mio.
     That's the third time you've counted those crates.

mio surprised
  ja あ……ごめんなさい、お父さん。
  en Oh... I'm sorry, Dad.

dad
  ja 腰はもう、だいぶいい。
     ……お前は昔から、そうだな。
     ひとりで、ぜんぶ背負いこむ。
  en My back's much better now.
     ...You've always been like this.
     Carrying everything on your own.

dad
  ja わしが倒れたときも、
     母さんが熱を出したときも、
     お前は、泣き言ひとつ言わんかった。
  en When I was laid up before,
     when your mum had that fever,
     you never once complained.

mio worried
  ja ……だって、私がいちばん上だから。
  en ...Well, I'm the eldest.

dad
  ja いちばん上でも、子どもは子どもだ。
     ……今日だって、陸が電話せんかったら、
     お前は、何も知らずにすんだんだ。
  en Eldest or not, you're still our child.
     ...And if Riku hadn't called,
     you'd never have had to know.

dad
  ja すまんな。
     それと……帰ってきてくれて、ありがとう。
  en I'm sorry.
     And... thank you for coming home.

> stage mio_teary
mio
  ja ……お父さん。
  en ...Dad.

> se phone
-
  ja そのとき、また電話が鳴った。
     今度は、動画が一本、届いていた。
  en Just then, her phone buzzes again.
     This time, it's a video.

> extra phone_video.png  stage mio_surprised
-
  ja 商店街のステージ。
     四人が、並んで立っていた。
     澪の場所を、ひとつあけたまま。
  en The stage on the shopping street.
     The four of them stand in a row,
     with a space left where Mio would be.

-
  ja 凛がカウントをとり、
     ももかが笑って、柚葉が歌い、
     すみれがピアノを弾いた。
  en Rin counts them in.
     Momoka smiles, Yuzuha sings,
     and Sumire plays the piano.

-
  ja 二番の歌詞で、柚葉が一行まちがえた。
     ももかが笑ってごまかして、
     客席も笑った。
  en In the second verse, Yuzuha fumbles a line.
     Momoka covers it with a laugh,
     and the audience laughs too.

-
  ja 曲の最後に、四人が
     カメラに向かって手をふった。
  en At the end of the song,
     the four of them wave at the camera.

all
  ja みおちゃん、見てるー！？
     こっちは大丈夫だから、
     お父さんのこと、よろしくねー！
  en Mimi, are you watching!?
     We're fine over here,
     so look after your dad!

> extra delete  stage mio_teary
mio
  ja ……もう。
     柚葉、二番をまちがえたわね。
     ももかも、笑ってごまかして……。
  en ...Honestly.
     Yuzuha got the second verse wrong.
     And Momoka just laughed it off...

-
  ja 言いながら、澪の目から、
     涙がひとつぶ、こぼれた。
  en Even as she says it,
     a single tear spills down her cheek.

> bg harbour.png  stage mio_normal  bgm warm  se waves
full
  ja 夕方。
     港のはずれの、小さな浜で。
  en Evening.
     A small beach at the edge of the harbour.

> se phone
mio
  ja もしもし、@name1さん。
     動画、見ました。
  en Hello, Producer @name1.
     I watched the video.

mio smile
  ja みんな、ちゃんとできていましたね。
     私がいなくても。
  en They did it properly, didn't they?
     Even without me.

mio worried
  ja ……うれしいのに、
     なんだか、少しだけ、さみしいんです。
     変ですよね。
  en ...I'm glad, really.
     But somehow I'm a little lonely, too.
     That's strange, isn't it?
  * +1 変じゃないよ | It's not strange at all.
  * +3 みんな、澪の場所をあけてた | They kept your place open.
  * +0 もう、澪がいなくても平気だね | They're fine without you now.

[1]
mio smile
  ja ……そうですか。
     @name1さんが言うなら、
     そういうことにしておきます。
  en ...Is that so?
     If you say so, Producer @name1,
     I'll take your word for it.

[2]
mio surprised
  ja ……あ。
  en ...Oh.

mio teary
  ja そうですね。
     四人とも、私の場所を
     ひとつあけて、立っていました。
  en That's right.
     All four of them stood
     with a space left for me.

[3]
mio sad
  ja ……そう、ですね。
  en ...Yes. I suppose so.

mio normal
  ja ……いいえ。
     平気だから、私を待っていてくれる。
     そういうことなんだと、思います。
  en ...No.
     They're fine, so they can wait for me.
     I think that's what it really means.

[join]
> extra sea_glass.png
-
  ja 澪の手のひらに、
     小さな、水色のガラスのかけら。
     波にみがかれて、丸くなっている。
  en In Mio's palm
     lies a small piece of sky-blue glass,
     worn smooth by the waves.

mio normal
  ja シーグラスです。
     昔、割れたびんのかけらが、
     何年も波にもまれて、こうなるんですよ。
  en It's sea glass.
     A shard of some broken bottle,
     tumbled by the waves for years until it's like this.

mio smile
  ja とがっていたところが、
     ぜんぶ、丸くなって。
     ……私も、こんなふうになれるかな。
  en All the sharp edges
     have worn round.
     ...I wonder if I could be like this, too.

> extra delete
mio determined
  ja 明日の夜、帰ります。
     みんなに、ただいまを言いに。
  en I'll be back tomorrow night.
     To say "I'm home" to everyone.

mio
  ja それから……
     @name1さんに、聞いてほしい話が
     あるんです。帰ったら、話しますね。
  en And then...
     there's something I'd like you to hear,
     Producer @name1. I'll tell you when I'm back.
  * +3 待ってる。気をつけて帰ってきて | I'll be waiting. Travel safe.
  * +1 今、聞いてもいいよ | You can tell me now.
  * +0 あんまり遅くならないようにね | Don't be back too late.

[1]
mio smile
  ja ……はい。
     乗り場は、三回確かめますね。ふふっ。
  en ...I will.
     I'll check the platform three times. Hm.

[2]
mio shy
  ja いいえ。
     これは、顔を見て話したいので。
  en No.
     This is something I'd like to say
     face to face.

[3]
mio normal
  ja はい。
     最終の特急に、乗りますから。
  en Don't worry.
     I'll be on the last express.

[join]
full
  ja 波の音が、
     いつまでも、やさしく続いていた。
  en The sound of the waves
     went on and on, gently.
