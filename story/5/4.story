# Sumire 4 — My Own Sound. The afternoon concert in the Glintvale Hall
# lobby: a piano solo, and the five in a slow arrangement. Sumire decides to
# wear her glasses. Mrs. Hanada is listening, and the photographer takes a
# different picture.

cast hanada  花田さん | Mrs. Hanada
cast murai  村井さん | Mr. Murai

> bg hall_lobby.png  bgm calm
full
  ja 輝ヶ谷ホールの、ロビー。
     「午後の音楽会」の日。
  en The lobby of Glintvale Hall.
     The day of the Afternoon Concert.

-
  ja 大きな窓から光が差す、広いロビー。
     まんなかに、グランドピアノが一台。
     いすが、六十ほど並んでいた。
  en A wide lobby, light pouring in
     through tall windows.
     In the middle, a grand piano.
     About sixty chairs set out in rows.

> stage sumire_worried
sumire
  ja @name1様。
     ひとりで一曲、それから、
     みなさんと一曲。
  en @name2.
     One piece on my own,
     then one with everyone.

sumire
  ja ……それで、わたくし、
     決めましたの。
  en ...And so,
     I've made up my mind.

> stage sumire2_shy
-
  ja すみれが、丸い眼鏡をかけた。
     右の髪を、そっと耳にかける。
  en Sumire puts on her round glasses,
     and gently tucks the hair on her right
     behind her ear.

sumire
  ja ……いかが、かしら。
  en ...How do I look?
  * +3 楽譜、よく見える？ | Can you see the music?
  * +1 すごく似合ってる | They really suit you.
  * +0 みんな、びっくりするかもね | Everyone might be surprised.

[1]
sumire laugh
  ja うふふ。
     ええ、音符のひとつひとつまで。
     ……世界が、くっきりしていますわ。
  en Hehe.
     Yes, every single note.
     ...The whole world looks so clear.

[2]
sumire shy
  ja ……まあ。
     そう言っていただけると、
     勇気が出ますわ。
  en ...Oh my.
     Hearing you say that
     gives me courage.

[3]
sumire normal
  ja ええ、きっと。
     でも、もう、決めましたの。
  en Yes, I expect so.
     But my mind is made up.

[join]
> stage momoka_surprised sumire2_smile rin_surprised
momoka
  ja すみれちゃん、眼鏡！？
     か、かわいいー！
  en Sumire, glasses!?
     S-so cute!

rin
  ja ……なんや、そういうことか。
     道に迷うの、それやったんか。
  en ...Huh, so that's it.
     That's why you kept getting lost.

> stage sumire2_normal
sumire
  ja @name1様。
     ピアノの前に座る前に、
     ひとこと、いただけますかしら。
  en @name2.
     Before I sit down at the piano,
     would you say something to me?
  * +1 がんばって | Good luck.
  * +0 間違えないようにね | Try not to slip up.
  * +3 すみれの速さで | At your own pace.

[1]
sumire smile
  ja ええ。
     がんばりますわ。
  en Thank you.
     I'll do my best.

[2]
sumire worried
  ja ……ええ。
     気をつけますわ。
  en ...Yes.
     I'll be careful.

[3]
sumire happy
  ja ……はい。
     わたくしの、速さで。
  en ...Yes.
     At my own pace.

[join]
> stage sumire2_smile
full
  ja 音楽会が始まった。
  en The concert begins.

> stage sumire2_normal  bgm stop
-
  ja すみれがピアノの前に座った。
     ロビーが、しんと静かになる。
  en Sumire sits down at the piano.
     The lobby falls quiet.

-
  ja 客席の二列目に、
     小柄なおばあさんが座っていた。
     花田さんだった。
  en In the second row
     sits a small, elderly lady.
     It's Mrs. Hanada.

> bgm piano  stage sumire2_determined
-
  ja 最初の音が鳴った。
     ゆっくりで、やわらかくて、
     ていねいな音だった。
  en The first note sounds.
     Slow, soft,
     careful.

-
  ja 急がない。
     ひとつひとつの音を、
     置いていくように、弾く。
  en She doesn't hurry.
     She plays each note
     as if setting it gently down.

-
  ja 客席の人たちが、目を閉じて聞いていた。
     眼鏡のことも、お顔のことも、
     もう誰も、気にしていなかった。
  en People in the audience have closed their eyes
     to listen.
     No one is thinking about glasses, or faces, any more.

> bgm calm  se applause
full
  ja 曲が終わると、
     しずかな、長い拍手が起こった。
  en When the piece ends,
     a long, gentle round of applause begins.

> stage momoka_happy sumire2_smile mio_smile  bgm warm
-
  ja それから、五人の曲。
     すみれのピアノに合わせて、
     ゆっくりと歌う、特別な編曲だった。
  en Then the five of them sing together —
     a special, slower arrangement,
     sung to Sumire's piano.

-
  ja サビの最後。みんなが止まったあと、
     すみれだけが、ゆっくりと一回、回った。
     凛が考えた、すみれのための振りだった。
  en At the end of the chorus, everyone freezes,
     and Sumire alone does one slow turn —
     the move Rin made just for her.

> se shutter  stage sumire2_surprised
-
  ja カシャッ。
     客席のうしろで、シャッターの音がした。
  en Click.
     A shutter sounds at the back of the room.

murai
  ja ……いい顔だ。
     この前の表紙より、ずっといい。
  en ...Now that's a face.
     Much better than that cover.

murai
  ja ピアノを弾いてる君を、
     今度の号に、使わせてくれないか。
     ……この前は、悪かったね。
  en Would you let me use a shot
     of you at the piano
     in the next issue?
     ...And I'm sorry about last time.

sumire smile
  ja ……はい。喜んで。
  en ...Yes. Gladly.

> stage sumire2_happy
hanada
  ja すみれさん。
     約束どおり、聞きに来ましたよ。
  en Sumire.
     I came to hear you play, just as I promised.

sumire teary
  ja 花田さん……！
  en Mrs. Hanada...!

hanada
  ja あなたの音は、あなたの歩き方と
     同じ音がしますね。
     ゆっくりで、やさしくて。
  en Your music sounds just like
     the way you walk.
     Slow, and kind.

sumire
  ja @name1様……。
  en @name2...
  * +1 いい音楽会だったね | That was a lovely concert.
  * +3 すみれの音、ちゃんと届いてたよ | Your sound reached them.
  * +0 眼鏡、もう外さないの？ | Keeping the glasses on?

[1]
sumire smile
  ja ええ。
     みなさんのおかげですわ。
  en It was.
     All thanks to everyone.

[2]
sumire teary
  ja ……ええ。
     お顔ではなく、わたくしの音を。
     ……届いて、いましたのね。
  en ...Yes.
     Not my face — my sound.
     ...It really did reach them.

[3]
sumire laugh
  ja ええ。
     もう、外しませんわ。
     ……道にも、迷いませんもの。たぶん。
  en Yes.
     I'm not taking them off again.
     ...And I won't get lost any more. Probably.

[join]
full
  ja 大きな窓から差す午後の光が、
     すみれの眼鏡を、
     やさしく光らせていた。
  en The afternoon light through the tall windows
     caught Sumire's glasses
     in a soft gleam.
