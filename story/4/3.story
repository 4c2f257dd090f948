# Yuzuha 3 — A Call in the Night. Sora has a fever and cannot sleep; she sings
# the lullaby softly down the phone and it works. Then, at the dress
# rehearsal, the room goes silent and she freezes again, and runs.

cast mother  柚葉の母 | Yuzuha's mum
cast ichikawa  市川さん | Ms. Ichikawa

> bg office_night.png  stage yuzuha_normal  bgm night  se phone
full
  ja おはなし会の、三日前の夜。
  en Three nights before storytime.

yuzuha surprised
  ja 母ちゃん？
     こんな時間に、どうしたっすか。
  en Mum?
     What's up, calling this late?

mother
  ja ごめんね、柚葉。
     空がね、熱を出して、眠れないって
     ぐずってて。お姉ちゃんの声がいいって。
  en Sorry, love.
     Sora's got a temperature and he can't sleep.
     He's fussing. He wants his big sister.

yuzuha worried
  ja 空……。
     ……代わってくださいっす。
  en Sora...
     ...Put him on, please.

-
  ja 受話器の向こうから、
     小さな、鼻をすする音がした。
  en From the other end of the line
     comes a small sniffle.

yuzuha smile
  ja 空。ねえちゃんだぞ。
     ……こわい夢、見たっすか。
     そっか、そっか。
  en Sora. It's your big sis.
     ...Did you have a scary dream?
     I know, I know.
  * +3 （静かに、そばで見守る） | (Stay quietly by her side.)
  * +1 スピーカーにしようか？ | Put it on speaker?
  * +0 電気、消そうか？ | Shall I turn off the lights?

[1]
-
  ja 事務所の明かりの下、
     柚葉は受話器を両手で包んだ。
  en Under the office light,
     Yuzuha cups the receiver in both hands.

[2]
yuzuha normal
  ja いや、このままでいいっす。
     耳もとのほうが、空は落ち着くっす。
  en Nah, this is fine.
     Sora settles better if it's right by his ear.

[3]
yuzuha worried
  ja あ、いや……
     暗いと、自分のほうがこわいっす……。
     このままで、お願いしますっす。
  en Ah, no...
     The dark'd scare me more than him...
     Leave them on, please.

[join]
> bgm lullaby
yuzuha shy
  ja ……ねんねん、汐見浦……
     波の音……
     ……かもめも、ねむる……
  en ...Hush now, Shiomiura...

     hear the waves...

     ...even the gulls are sleeping...

-
  ja 静かな事務所に、
     ささやくような歌声だけが流れた。
     一番が終わるころ――
  en In the quiet office,
     only her whispering song can be heard.
     By the end of the first verse—

mother
  ja ……寝たわ。
     ありがとう、柚葉。
  en ...He's asleep.
     Thank you, love.

> stage yuzuha_happy
yuzuha
  ja ……寝たっす。
     プロデューサーさん、空、寝たっす！
  en ...He's asleep.
     Producer, Sora's asleep!

yuzuha surprised
  ja ……あれ？
     今、静かだったのに、歌えてたっす。
  en ...Huh?
     It was totally quiet, and I could still sing.

yuzuha think
  ja 電話だと、空の息の音しか
     聞こえなかったからっすかね……。
  en Maybe because on the phone,
     all I could hear was Sora breathing...

> bg library.png  stage yuzuha_determined  bgm calm
full
  ja 二日後。
     図書館で、通しのリハーサル。
  en Two days later.
     The dress rehearsal at the library.

-
  ja 読み聞かせのボランティアの人たちが、
     十人ほど、床に座っていた。
     市川さんが、明かりを落とす。
  en About ten storytime volunteers
     are sitting on the floor.
     Ms. Ichikawa dims the lights.

ichikawa
  ja では、柚葉さん。
     お願いします。
  en Yuzuha,
     whenever you're ready.

> bgm stop  se tick
-
  ja しん、と部屋が静まった。
     十人ぶんの目が、柚葉を見ていた。
  en The room falls silent.
     Ten pairs of eyes are on Yuzuha.

> stage yuzuha_worried
yuzuha
  ja ……ねん……
     ……っ……。
  en ...Hush...
     ...!...

-
  ja のどが、きゅっと閉じた。
     心臓の音が、耳の中で鳴っていた。
     九回裏の、あの音だった。
  en Her throat clamps shut.
     Her heartbeat pounds in her ears.
     The same sound as that bottom of the ninth.

> stage yuzuha_teary  se steps
yuzuha
  ja ……すみませんっす！
  en ...I'm so sorry!

-
  ja 柚葉は、部屋を飛び出していった。
  en Yuzuha bolts out of the room.

> bg riverside_evening.png  stage yuzuha_sad  bgm sad
full
  ja 夕暮れの、川べり。
  en The riverbank at dusk.

-
  ja 野外ステージの階段に、
     柚葉がひとりで座っていた。
  en Yuzuha is sitting alone
     on the steps of the open-air stage.

yuzuha
  ja ……逃げちゃったっす。
     逃げないって、言ったのに。
  en ...I ran away.
     Even after I said I wouldn't.

yuzuha teary
  ja 電話では、歌えたっす。
     空のためなら、歌えたっす。
     なのに、みんなに見られると……。
  en On the phone, I could sing.
     For Sora, I could sing.
     But when everyone's looking at me...
  * +3 あの部屋の子どもも、誰かの弟だよ | Those kids are someone's Sora.
  * +1 明日は、うまくいくよ | Tomorrow will go better.
  * +0 しばらく、休んでもいいんだよ | You can take a break from it.

[1]
yuzuha surprised
  ja ……誰かの、弟……。
  en ...Someone's Sora...

yuzuha think
  ja そっか。
     おはなし会に来るのは、大人じゃなくて
     眠たい子どもたちっすよね。
  en Right.
     The ones coming to storytime aren't grown-ups.
     They're sleepy little kids.

[2]
yuzuha sad
  ja ……そうっすかね。
  en ...You think?

yuzuha think
  ja ……本番は、子どもたちっすよね。
     ボランティアの人じゃなくて。
     眠たい、子どもたち。
  en ...On the night, it'll be kids, right?
     Not the volunteers.
     Sleepy little kids.

[3]
yuzuha determined
  ja ……休まないっす。
     休んだら、もう歌えなくなる気がするっす。
  en ...I'm not taking a break.
     If I stop now, I don't think I'll ever sing it.

[join]
yuzuha normal
  ja キャッチャーのとき、
     ピッチャーにサインを出してたっす。
     「次は、これでいこう」って。
  en When I was catching,
     I used to give the pitcher signs.
     "This one next."

yuzuha smile
  ja ……プロデューサーさん。
     本番、いちばん後ろから、
     自分に、サインを出してほしいっす。
  en ...Producer.
     On the night, from the very back,
     could you give me a sign?
  * +0 どんなサインでもいい？ | Any sign in particular?
  * +3 「小さく、まっすぐ」のサインだね | The "soft and straight" sign.
  * +1 了解 | Roger.

[1]
yuzuha laugh
  ja じゃあ、グーで！
     ……いや、グーは「全力で投げろ」っす。
     パーにしてほしいっす。
  en Fist, then!
     ...No, wait, fist means "throw your hardest."
     Make it an open hand.

[2]
yuzuha happy
  ja それっす！
     小さく、まっすぐ。
     自分、それを受けるっす！
  en That's the one!
     Soft and straight.
     I'll catch it!

[3]
yuzuha laugh
  ja あ、それ、自分のセリフっす！
  en Hey, that's my line!

[join]
full
  ja 川面に、一番星がうつっていた。
  en The first star of the evening
     shone on the surface of the river.
