# Momoka 1 — The Centre of the Poster. The Spring Fair poster goes up with
# Momoka in the middle; a passing remark gets under her skin, she practises
# too hard and trips, and tells the producer why she wants to be the centre.

cast girla  女の子 | Girl
cast girlb  もうひとりの女の子 | Other girl

> bg street_day.png  bgm daily
full
  ja 春まつりまで、あと二週間。
  en Two weeks until the Spring Fair.

> stage momoka_happy
momoka
  ja @name1さん、こっちこっち！
     早く早く！
  en @name2, over here!
     Hurry, hurry!

> extra poster.png
-
  ja パン屋さんのガラス窓に、
     春まつりのポスターが貼ってあった。
     五人の真ん中で、桃花が笑っている。
  en A Spring Fair poster hangs
     in the bakery window.
     Right in the middle of the five, Momoka is beaming.

momoka laugh
  ja えへへ……見て見て！
     わたし、ポスターのど真ん中！
     おじいちゃんに写真、送らなきゃ！
  en Ehehe... Look, look!
     I'm right in the middle of a poster!
     I have to send a picture to Grandpa!

> extra delete
-
  ja そのとき、ふたり連れの女の子が
     ポスターの前で足を止めた。
  en Just then, two girls stop
     in front of the poster.

girla
  ja あ、ひだまりパレットだ。
     真ん中の子って、パン屋さんの上の、
     声の大きい子だよね？
  en Oh, it's Sunny Palette.
     The one in the middle — that's the loud girl
     from above the bakery, right?

girlb
  ja へー。背の高い子のほうが、
     センターっぽいのにね。
  en Huh. I'd have thought
     the tall one was the centre.

-
  ja ふたりは、何気ない調子で
     おしゃべりしながら行ってしまった。
  en They wander off, still chatting,
     as if they'd said nothing at all.

momoka smile
  ja ……えへへ。だよねー。
     みおちゃん、かっこいいもんね！
  en ...Ehehe. Yeah, right?
     Mimi's so cool!

momoka
  ja ねえ、@name1さん。
     早く事務所に戻ろ？
     練習、練習！
  en Hey, @name2,
     let's head back to the office.
     Practice time!
  * +1 気にしなくていいよ | Don't let it get to you.
  * +0 澪のセンターも見てみたいね | Mio as centre could be fun.
  * +3 ……今の、聞こえてたよね | ...You heard that, didn't you?

[1]
momoka surprised
  ja え？ な、なにを？
     ぜんぜん、気にしてないよ！
  en Huh? D-don't let what get to me?
     I'm not bothered at all!

momoka smile
  ja ……うん。気にしてない。
  en ...Nope. Not bothered.

[2]
momoka surprised
  ja あ……。
  en Oh...

momoka smile
  ja う、うん！ きっとすっごく
     かっこいいよ！ ……たぶん。
  en Y-yeah! I bet she'd be really,
     really cool! ...Probably.

[3]
momoka worried
  ja ……うん。聞こえてた。
  en ...Yeah. I heard.

momoka
  ja でも、ほんとのことだもん。
     わたし、声が大きいだけだし。
     ……ありがと、気づいてくれて。
  en But it's true, isn't it?
     I'm just loud.
     ...Thanks for noticing, though.

[join]
> bg office_day.png  stage momoka_determined rin_normal  se door
momoka
  ja 決めた！
     今日から、朝も夜も練習する！
     春まつりまで、毎日！
  en I've decided!
     From today, I'm practising morning AND night!
     Every day until the Spring Fair!

rin surprised
  ja はあ？ 朝もやって、夜もやるん？
     もも、それ倒れるで。
  en Huh? Morning and night?
     Momo, you'll keel over.

momoka
  ja 倒れないもん！
     わたし、体力だけは自信あるし！
  en I won't!
     If there's one thing I've got, it's stamina!

rin worried
  ja ……プロデューサー、何とか言うたって。
  en ...Producer, say something to her, will you?
  * +0 その意気だ！ | That's the spirit!
  * +3 休むのも、練習のうちだよ | Resting is part of practising.
  * +1 無理しない程度にね | Just don't overdo it.

[1]
momoka happy
  ja でしょでしょ！
     よーし、がんばるぞー！
  en Right?
     Okay, here I go!

rin angry
  ja ……あかん、火に油や。
  en ...Great. You just poured oil on the fire.

[2]
momoka surprised
  ja 休むのも……？
  en Resting is...?

rin smile
  ja そうそう。体が休んでる間に、
     ステップが体に入るんやで。
     ……うちも、昔コーチに言われた。
  en Exactly. Your body learns the steps
     while you rest.
     ...A coach told me that once.

momoka normal
  ja うーん……わかった。
     ちょっとだけ、考えてみる。
  en Hmm... Okay.
     I'll think about it. A little.

[3]
momoka smile
  ja だいじょーぶ！
     ちょっとしか無理しないから！
  en Don't worry!
     I'll only overdo it a tiny bit!

rin laugh
  ja それ、無理する人のセリフや。
  en That's exactly what people who overdo it say.

[join]
> stage
full
  ja それから、数日。
     桃花は本当に、
     朝も夜も練習を続けた。
  en For the next few days,
     Momoka really did practise
     morning and night.

> bg office.png  stage momoka_determined mio_normal  bgm tension
mio
  ja では、サビの前から通しましょう。
     ももか、いける？
  en Let's run it from just before the chorus.
     Momoka, ready?

momoka
  ja うん！ いけるいける！
     ワン、ツー……
  en Yep! Ready, ready!
     One, two...

> shake  se steps
-
  ja 右足を出したところで、
     桃花のひざが、かくんと折れた。
  en As she steps forward on her right foot,
     Momoka's knee suddenly buckles.

momoka surprised
  ja わわっ……！
  en Whoa—!

mio surprised
  ja ももか！
  en Momoka!

momoka laugh
  ja あ、あはは！ へーきへーき！
     ちょっと、すべっただけ！
  en Ah, ahaha! I'm fine, I'm fine!
     I just slipped a little!

mio worried
  ja ……顔が真っ青よ。
     プロデューサーさん。
  en ...You've gone pale.
     Producer?
  * +1 大丈夫？ 立てる？ | Are you okay? Can you stand?
  * +0 もう一回やってみよう | Let's try that part again.
  * +3 今日はここまでにしよう | Let's stop here for today.

[1]
momoka smile
  ja うん、立てる立てる！
     ほら、ぴょーん！
  en Yep, I can stand!
     See? Boing!

mio normal
  ja ……今日は、もう座っていなさい。
  en ...Sit down for the rest of today.

[2]
momoka determined
  ja うん！ もう一回！
  en Yeah! One more time!

mio angry
  ja だめです。
     今日は、もう座っていなさい。
  en No.
     You're sitting down for the rest of today.

[3]
momoka surprised
  ja え、でも、まだ……
  en What? But I still—

mio smile
  ja 私も賛成です。
     ももか、今日はもう休みなさい。
     ……倒れたら、私が泣くわよ。
  en I agree.
     Momoka, that's enough for today.
     ...If you collapse, I'll cry, you know.

momoka shy
  ja ……みおちゃんが泣くのは、
     やだな。わかった。
  en ...I don't want you crying, Mimi.
     Okay.

[join]
> bg bakery.png  stage momoka_normal  bgm calm  se bell
full
  ja その日の夕方。
     下のパン屋さんで。
  en That evening,
     in the bakery downstairs.

-
  ja 閉店後のパン屋さんは、
     甘いにおいと静けさでいっぱいだった。
     社長がいちご牛乳を置いていってくれた。
  en After closing, the bakery is all
     sweet smells and quiet.
     The Boss has left out a strawberry milk.

momoka worried
  ja ……ねえ、@name1さん。
     わたし、センターにふさわしいのかな。
  en ...Hey, @name2.
     Do you think I'm really cut out to be the centre?

momoka
  ja 歌はゆずちゃんのほうがうまいし、
     ダンスはりんりんのほうがすごいし、
     みおちゃんは背が高くて、かっこいい。
  en Yuzu sings better than me,
     Rinny dances better than me,
     and Mimi's tall and so, so cool.

momoka sad
  ja わたし、なんでセンターなんだろ。
  en So why am I the centre?
  * +3 センターになりたい理由は？ | What made you want it?
  * +1 センターは、桃花しかいないよ | It has to be you, Momoka.
  * +0 澪と交代してみる？ | Swap places with Mio?

[1]
momoka surprised
  ja どうして……？
  en Why...?

momoka normal
  ja ……そういえば、
     ちゃんと話したこと、なかったね。
  en ...Come to think of it,
     I've never really told anyone.

[2]
momoka shy
  ja えへへ……うれしいけど、
     それ、ちょっとずるい答えだよ。
  en Ehehe... That's sweet,
     but it's kind of a cheat of an answer.

momoka normal
  ja ……でもね。
     センターになりたい理由なら、あるんだ。
  en ...But you know what?
     I do have a reason for wanting it.

[3]
momoka teary
  ja ……そっか。
     そうだよね……。
  en ...Oh.
     Yeah. I guess...

momoka normal
  ja ……ううん、やっぱりやだ。
     センター、やりたい。
     理由、ちゃんとあるもん。
  en ...No. No, I don't want to.
     I want to be the centre.
     I've got a reason, you know.

[join]
momoka
  ja わたしの町に、旅回りの歌の一座が
     来たことがあってね。
     おじいちゃんと、見に行ったの。
  en Once, a travelling song troupe
     came through my town.
     Grandpa and I went to see them.

momoka
  ja 霜で、おじいちゃんの桃畑が
     だめになっちゃった冬でね。
     おじいちゃん、ずっと笑ってなかった。
  en It was the winter the frost ruined
     Grandpa's peach orchard,
     and he hadn't laughed in ages.

momoka smile
  ja でもね、真ん中で歌ってたお姉さんが
     こっちを見て、手をふってくれたら……
     おじいちゃん、笑ったんだ。
  en But then the girl singing in the middle
     looked our way and waved...
     and Grandpa laughed.

momoka happy
  ja ひさしぶりに、声を出して。
     それで、決めたの。
     わたしも、あそこに立ちたいって。
  en Out loud, for the first time in forever.
     That's when I decided.
     I wanted to stand where she stood.

-
  ja 桃花はいちご牛乳を飲みほして、
     ぷはっと息をついた。
  en Momoka drains the strawberry milk
     and lets out a big breath.

momoka determined
  ja ……よし！ なんか、元気出た！
     明日の朝も、練習がんばる。
     ちゃんと寝てから、だけどね！
  en ...Okay! I feel better!
     Tomorrow morning, I'll practise hard again.
     After a proper night's sleep, that is!

momoka wave
  ja 聞いてくれて、ありがと。
     おやすみなさい、@name1さん！
  en Thanks for listening.
     Good night, @name2!
