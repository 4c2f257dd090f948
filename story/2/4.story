# Mio 4 — A Map of Sunny Places. Back in Glintvale, Mio shows the producer
# the song she has been writing for the five, stuck at the bridge. This time
# she asks the others to help finish it, ties her hair up, and they sing it
# at the riverside stage at sunset.

> bg office_night.png  stage mio_normal  bgm night
full
  ja 日曜日の夜。
     澪が、帰ってきた。
  en Sunday night.
     Mio is back.

mio smile
  ja ただいま戻りました、@name1さん。
     ……約束の話、してもいいですか。
  en I'm back, Producer @name1.
     ...May I tell you what I promised?

> extra song_sheet.png
-
  ja 澪がかばんから出したのは、
     五線紙の束だった。
     音符と、消しゴムのあとでいっぱいだ。
  en From her bag, Mio takes out
     a bundle of music paper,
     covered in notes and eraser smudges.

> extra delete
mio shy
  ja 曲を、書いているんです。
     五人のための曲を。
     ……誰にも、言ったことはありません。
  en I've been writing a song.
     A song for the five of us.
     ...I've never told anyone.

mio worried
  ja でも、サビの前の、ここ。
     どうしても、つながらないんです。
     もう、三か月も。
  en But here, just before the chorus —
     I can't make it connect, no matter what.
     It's been three months now.
  * +0 もう少し、ひとりで考えてみたら？ | Give it a bit more time alone?
  * +3 みんなに聞かせてみたら？ | Why not play it for the others?
  * +1 すごいね、作曲なんて | Wow, you're writing songs?

[1]
mio normal
  ja ……そうですね。
     三か月、ひとりで考えてきましたけど。
  en ...Perhaps.
     I've spent three months thinking on my own.

mio think
  ja ……ひとりで考えるのは、
     もう、やめてみようと思います。
  en ...I think I'll try
     not doing it alone any more.

[2]
mio surprised
  ja みんなに……。
  en To the others...

mio smile
  ja ……はい。
     実は、帰りの電車で、
     私もそう考えていたんです。
  en ...Yes.
     Actually, on the train home,
     I was thinking the very same thing.

[3]
mio shy
  ja ……まだ、できていませんから。
     すごくなんて、ありません。
  en ...It isn't finished.
     There's nothing wow about it yet.

mio normal
  ja だから、みんなに聞いてみます。
     ひとりでは、ここまでだったので。
  en So I'm going to ask the others.
     This is as far as I could get alone.

[join]
> bg office_day.png  stage momoka_surprised mio_normal rin_surprised  bgm daily
full
  ja 次の日。
  en The next day.

mio
  ja みんな。
     お願いが、あるの。
  en Everyone.
     I have a favour to ask.

momoka
  ja みおちゃんが、お願い！？
     めずらしい！
  en Mimi's asking us for a favour!?
     That never happens!

> extra song_sheet.png
mio shy
  ja 私たちの曲を、書いているの。
     でも、途中から、書けなくなって。
     ……一緒に、考えてくれないかな。
  en I've been writing a song for us.
     But partway through, I got stuck.
     ...Would you help me work it out?

> extra delete  stage momoka_happy mio_surprised rin_happy
rin
  ja なんや、そんなことか。
     もっと早よ言うてや！
  en Is that all?
     You should've said ages ago!

> stage yuzuha_happy mio_smile sumire_smile
yuzuha
  ja 押忍！ 自分、高い音ならまかせてほしいっす！
  en Roger! Leave the high notes to me!

sumire
  ja まあ、素敵。
     わたくし、ピアノで弾いてみますわね。
  en How lovely.
     Let me try playing it on the piano.

full
  ja それから、一週間。
     五人は毎晩、事務所のソファで
     曲を書いた。
  en For the next week,
     the five of them spent every evening
     writing on the office sofa.

> stage rin_determined mio_normal momoka_happy
rin
  ja サビの前は、手拍子が入ったらええねん。
     客席も一緒にできるように。
  en Before the chorus, we need handclaps.
     So the audience can join in.

momoka
  ja じゃあ、そこで、みんなで
     「せーの」って言うの！
  en Then that's where we all
     shout "one, two"!

> stage mio_think yuzuha_determined sumire_smile
yuzuha
  ja で、そのあと自分が、
     いちばん高い音、いくっす！
  en And right after that,
     I hit the highest note!

sumire
  ja わたくしは、その下で、
     ハーモニーをお支えしますわ。
  en And I'll hold the harmony
     underneath it.

> stage mio_surprised
mio
  ja ……つながった。
     三か月、つながらなかったのに。
  en ...It connects.
     Three months, and it never did.

mio smile
  ja ……ふふっ。あはは。
     私ひとりじゃ、一生かかっても
     書けなかったわ、こんなサビ。
  en ...Hm. Ahaha.
     I'd never have written a chorus like this,
     not in a lifetime on my own.

> stage mio_normal
mio
  ja @name1さん。
     曲の名前、決めたんです。
  en Producer @name1.
     I've decided what to call the song.

mio smile
  ja 「ひだまりの地図」。
     ……最初の日、@name1さんが
     少しまちがった地図を持っていたでしょう？
  en "The Sunny Map."
     ...On your first day, Producer @name1,
     you had that map that was slightly wrong, remember?

mio
  ja まちがった地図でも、
     みんなで歩けば、ちゃんと着く。
     そういう曲に、したかったんです。
  en Even with a map that's a little wrong,
     if we walk together, we'll get there.
     That's the kind of song I wanted.
  * +1 いい名前だね | That's a lovely name.
  * +0 地図のこと、覚えてたんだ | You remember the map?
  * +3 みんなの字が入った地図だね | Everyone's written on it.

[1]
mio smile
  ja ありがとうございます。
     ……少し、照れますね。
  en Thank you.
     ...It's a little embarrassing.

[2]
mio laugh
  ja 忘れられません。
     ももかが、三回まちがえた道ですから。
  en How could I forget?
     Momoka took three wrong turns following it.

[3]
mio surprised
  ja ……あ。
  en ...Oh.

> extra song_sheet.png
mio teary
  ja 本当ですね。
     凛の字、ももかの字、柚葉の字、
     すみれさんの字……。
  en You're right.
     Rin's writing, Momoka's, Yuzuha's,
     Sumire's...

> extra delete
mio smile
  ja 私の地図は、もう、
     私ひとりのものじゃないんですね。
  en My map isn't only mine
     any more, is it?

[join]
> bg riverside_evening.png  stage  bgm festival  se cheer
full
  ja 土曜日の夕方。
     商店街の夕市ライブ。
     川べりのステージ。
  en Saturday evening.
     The shopping street's evening market live,
     on the stage by the river.

> bg backstage.png  stage mio_normal  bgm tension
-
  ja 出番の前。
     澪が、鏡の前で髪をまとめていた。
  en Before they go on,
     Mio is gathering her hair up
     in front of the mirror.

> stage mio2_determined
-
  ja 長い髪を、高い位置で、きゅっと結ぶ。
     水色のヘアバンドは、そのままで。
  en She ties her long hair up high,
     pulled back tight.
     The sky-blue hairband stays where it is.

mio smile
  ja ライブの前は、いつもこうするんです。
     これで、スイッチが入るので。
  en I always do this before a show.
     It's how I switch myself on.

mio shy
  ja ……でも、今日は、
     ほどかないでおこうと思います。
     ライブが終わっても。
  en ...But today,
     I think I'll leave it up.
     Even after the show.

mio
  ja @name1さん。
     行ってきます。
  en Producer @name1.
     I'm going out there.
  * +3 客席で、手拍子してるね | I'll be clapping along out front.
  * +1 リーダー、がんばって | Go get 'em, leader.
  * +0 失敗しないようにね | Try not to make any mistakes.

[1]
mio happy
  ja はい。
     サビの前、ちゃんと聞こえるように
     大きく叩いてくださいね。
  en Please do.
     Clap loudly before the chorus,
     so I can hear you.

[2]
mio smile
  ja ……はい。
     でも、今日の私は、
     五人の中のひとりです。
  en ...I will.
     But today, I'm just
     one of the five.

[3]
mio smile
  ja 失敗しても、大丈夫です。
     今日は、みんながいますから。
  en Even if I do, it's fine.
     Today, everyone's with me.

[join]
> bg riverside_evening.png  stage rin_happy mio2_happy momoka_happy  bgm bright  se applause
-
  ja 夕日の中で、五人が並んだ。
     澪がギターを鳴らし、
     「ひだまりの地図」が始まった。
  en The five of them line up in the sunset.
     Mio strikes a chord on her guitar,
     and "The Sunny Map" begins.

> stage yuzuha_happy mio2_happy sumire_happy
-
  ja サビの前。
     客席から、手拍子がわきおこった。
     ももかが叫ぶ。「せーのっ！」
  en Just before the chorus,
     handclaps rise from the crowd.
     Momoka shouts: "One, two!"

-
  ja 柚葉の高い声が空にのびて、
     すみれのハーモニーが、それを支えた。
  en Yuzuha's high note soars into the sky,
     with Sumire's harmony holding it up.

> stage mio2_laugh
-
  ja 澪は、歌いながら笑っていた。
     ほかの四人が、思わず
     澪の顔を見てしまうくらいに。
  en Mio is laughing as she sings —
     so much that the other four
     can't help glancing at her.

> se cheer
full
  ja 最後の音が、川面に消えていった。
     拍手が、いつまでも鳴りやまなかった。
  en The last note fades over the river.
     The applause goes on and on.

> stage mio2_smile  bgm calm
mio
  ja ……@name1さん。
     聞こえましたか。
     サビの前の、手拍子。
  en ...Producer @name1.
     Did you hear it?
     The handclaps before the chorus.
  * +1 うん。いい曲だった | I did. It's a great song.
  * +3 澪の笑い声も、聞こえた | I heard you laughing, too.
  * +0 少し、リズムがずれてたね | The rhythm slipped a little.

[1]
mio smile
  ja ありがとうございます。
     五人の曲、ですから。
  en Thank you.
     It's a song by all five of us.

[2]
mio shy
  ja ……聞こえていましたか。
     恥ずかしいです。
     でも……楽しかったんです、本当に。
  en ...You heard that?
     How embarrassing.
     But... I was having fun. Truly.

[3]
mio laugh
  ja ふふっ。そうですね。
     次は、もっとそろえます。
     ……五人で、話し合って。
  en Hm. You're right.
     Next time, we'll have it tighter.
     ...After the five of us talk it over.

[join]
full
  ja 夕焼けの中、
     結んだままの澪の髪が、
     風にゆれていた。
  en In the glow of the sunset,
     Mio's hair, still tied up,
     swayed in the breeze.
