# Momoka 2 — Thunder Days. A rainy week; a storm knocks the power out in the
# office, everyone's spirits sink, and Momoka, scared of thunder herself,
# drums on buckets until the room is laughing. She does not yet see what that
# means; the producer does.

> bg office_rain.png  bgm rain  se rain
full
  ja 春まつりまで、あと十日。
     その週は、雨ばかり降っていた。
  en Ten days until the Spring Fair.
     All that week, it did nothing but rain.

> stage yuzuha_worried rin_normal sumire_smile
yuzuha
  ja 外のステージ、今日も使えないっす……。
     腹減ったっす……。
  en The outdoor stage is rained off again...
     And I'm starving...

rin
  ja ゆず、さっきおにぎり三つ食べたやん。
  en Yuzu, you ate three rice balls like ten minutes ago.

sumire
  ja ふふ。お茶をいれましょうね。
     雨の日には、あたたかいものが
     いちばんですわ。
  en Hehe. Let me make some tea.
     On rainy days, something warm
     is always best.

> stage momoka_happy mio_normal
momoka
  ja 雨でも平気だよ！
     事務所で練習すればいいもん！
     ね、みおちゃん！
  en Rain's no problem!
     We can just practise in the office!
     Right, Mimi?

mio smile
  ja ええ。床は狭いけれど、
     振りの確認ならできるわ。
  en Yes. It's a tight squeeze,
     but we can go over the moves.

> shake  se thunder
-
  ja ――ゴロゴロゴロ……！
     窓の外が、白く光った。
  en —Crrrack... rumble...!
     The window flashes white.

momoka surprised
  ja ひゃあっ！？
  en Eeek!?

-
  ja 気がつくと、桃花が
     こちらの上着のすそを、
     ぎゅっとつかんでいた。
  en Before you know it, Momoka
     has a tight grip on the hem
     of your jacket.

momoka teary
  ja ご、ごめんね……。
     雷の日は……ちょっとだけ、
     そばにいてくれる？
  en S-sorry...
     On thunder days... could you stay close by?
     Just for a bit.
  * +0 大丈夫、すぐやむよ | It's fine, it'll pass soon.
  * +1 雷、苦手なんだ？ | Not a fan of thunder?
  * +3 うん、ここにいる | Sure. I'm right here.

[1]
momoka worried
  ja う、うん……。
     すぐ、やむよね……。
  en Y-yeah...
     It'll pass soon... right?

[2]
momoka worried
  ja うん……。
     小さいころから、ずっとだめなの。
     えへへ、子どもみたいでしょ。
  en Yeah...
     I've always been like this, since I was little.
     Ehehe. Pretty babyish, huh?

[3]
momoka shy
  ja ……えへへ。ありがと。
     それだけで、ちょっと平気になった。
  en ...Ehehe. Thanks.
     That already helps a little.

[join]
> shake  se thunder  bg office_dark.png  bgm stop  stage momoka_surprised mio_surprised
-
  ja ――ドーン！
     大きな音がして、
     事務所の明かりが、ぷつりと消えた。
  en —BOOM!
     With a huge crash,
     the office lights blink out.

mio surprised
  ja 停電……！
     ブレーカーは、たしか階段の……
     いえ、私が触ると、また壊れるわね。
  en A power cut...!
     The breaker's by the stairs, I think...
     No — if I touch it, I'll break it for good.

> stage yuzuha_sad rin_worried sumire_worried
yuzuha
  ja まっくらっす……。
     これじゃ練習、できないっすね。
  en It's pitch black...
     Guess that's practice done for the day.

rin
  ja 春まつり、もう十日しかないのに。
     ……なんか、ずっとうまくいかへんな。
  en And the fair's only ten days away.
     ...Nothing's going right lately, is it?

sumire
  ja お湯も、わかせなくなってしまいましたわ。
  en And now I can't even boil the water.

-
  ja 暗い部屋に、雨の音だけが響いている。
     五人とも、すっかり黙りこんでしまった。
  en In the dark room there's nothing
     but the sound of the rain.
     All five of them have gone quiet.

> stage momoka_worried
momoka
  ja ……。
  en ...
  * +1 ろうそくを探そう | Let's find some candles.
  * +3 桃花、何か歌ってよ | Momoka, sing us something.
  * +0 今日はもう解散しよう | Let's call it a day.

[1]
momoka normal
  ja ろうそく……。
     たしか、流しの下に……
  en Candles...
     I think there's some under the sink...

> se drum
momoka surprised
  ja わっ！ バケツ、ひっくり返しちゃった。
     ……あれ？ 今の音、ちょっといいかも。
  en Whoa! I knocked the bucket over.
     ...Huh? That sound was kind of nice.

[2]
momoka surprised
  ja えっ、わたし？
     こんなときに？
  en What, me?
     Right now?

momoka determined
  ja ……ううん。こんなときだから、だよね。
     よーし！ 歌だけじゃ、もの足りないよ！
  en ...No. Right now is exactly when, isn't it?
     Okay! But just singing isn't enough!

[3]
momoka sad
  ja ……そうだよね。
     今日はもう、帰ろっか。
  en ...Yeah, I guess.
     Let's just go home.

> se drum
momoka surprised
  ja ……わっ！ 立ったら、
     バケツけとばしちゃった。
     ……あれ？ 今の音……。
  en ...Whoa! I kicked the bucket
     getting up.
     ...Huh? That sound...

[join]
> se drum
-
  ja 桃花は流しの下からバケツをふたつと、
     やかんを取り出して、床に並べた。
     菜箸を二本、両手に持つ。
  en From under the sink, Momoka pulls out
     two buckets and the old kettle,
     and lines them up on the floor.
     A pair of long cooking chopsticks in her hands.

momoka happy
  ja ひだまりパレット、停電ライブ！
     ドラム、春日桃花！
     いっくよー！
  en Sunny Palette — the Blackout Live!
     On drums: Momoka Kasuga!
     Here we go!

> bgm bright  se drum
-
  ja ポコポコ、カンカン、ポン！
     バケツとやかんが、でたらめな
     リズムをきざみはじめた。
  en Bonk-bonk, clang-clang, ping!
     The buckets and the kettle start
     banging out a completely made-up beat.

momoka laugh
  ja 雷さま、雷さま～♪
     おへそは、あげないよ～♪
     そのかわり、メロンパンあげる～♪
  en Thunder, thunder, go away~♪

     Come back on a sunny day~♪

     Have some melon bread, okay~♪

> stage rin_laugh yuzuha_laugh sumire_laugh
rin
  ja ぶっ……なんやその歌！
     ……しゃあないな、うちも入ったるわ！
  en Pfft— What kind of song is that!?
     ...Fine, fine. I'm in!

yuzuha
  ja 自分も歌うっす！
     雷さま～っ！！
  en I'm singing too!
     THUNDER, GO AWAYYY!!

sumire
  ja うふふ……。まあ、なんて素敵な停電。
  en Hehe... My, what a lovely power cut.

> stage mio_laugh momoka_happy
-
  ja そして、めったに笑わない澪が、
     声をあげて笑いだした。
     四人がいっせいに、澪の顔を見た。
  en And then Mio — who hardly ever laughs —
     bursts out laughing.
     The other four all turn and stare.

mio
  ja ふふっ……あははっ。
     だめ、おかしい……。
     ももかの歌、ひどすぎるわ……！
  en Hm— ahaha!
     I can't, it's too funny...
     Momoka, your song is awful...!

> bg office_rain.png  se chime  stage mio_laugh momoka_happy
-
  ja そのとき、ぱっと明かりがついた。
     停電が、終わったのだ。
  en Just then, the lights flicker back on.
     The power cut is over.

> stage momoka_shy
momoka
  ja あ……ついた。
     えへへ……。
     わたし、うるさかったよね。
  en Oh... They're back.
     Ehehe...
     I was really loud, huh?
  * +3 みんな、笑ってたよ | Everyone was laughing.
  * +0 ちょっとうるさかったね | A little on the loud side, yes.
  * +1 いいドラムだったよ | Great drumming!

[1]
momoka surprised
  ja え……？
  en Huh...?

momoka
  ja ……ほんとだ。
     さっきまで、みんな下を向いてたのに。
  en ...You're right.
     A minute ago, everyone was staring at the floor.

[2]
momoka laugh
  ja だよねー！
     バケツ、へこんじゃったかも。
  en Ha, yeah!
     I might've dented the bucket.

momoka normal
  ja ……でも、みんな、笑ってたね。
  en ...But everyone was laughing, weren't they?

[3]
momoka happy
  ja ほんと！？ やったー！
     わたし、ドラムなら
     ちょっと自信あるんだ！
  en Really!? Yay!
     Drums are the one thing
     I'm kind of good at!

momoka normal
  ja ……それに、みんな、笑ってたね。
  en ...And everyone was laughing, weren't they?

[join]
momoka normal
  ja でも、それって、
     声が大きいってだけ、だよね。
     歌がうまいとか、そういうのじゃない。
  en But that's just me being loud, right?
     It's not like being a good singer,
     or anything like that.

-
  ja そう言いながら、桃花は
     みんなの笑い声が残る部屋を、
     ふしぎそうに見まわしていた。
  en She says it, but she's still looking around
     the room, where the laughter hasn't
     quite faded, as if puzzled by it.

> stage momoka_smile  bgm calm  se rain
full
  ja 帰りぎわ。
     雨は、小ぶりになっていた。
  en Time to head home.
     The rain has eased to a drizzle.

momoka
  ja ねえ、@name1さん。
     明日、雨でも、夜明けのステージ……
     来てくれる？
  en Hey, @name2.
     Tomorrow, even if it's raining...
     will you still come to the dawn stage?
  * +1 雨なら屋根の下で練習しよう | We'll practise under cover.
  * +3 傘を二本、持っていくよ | I'll bring two umbrellas.
  * +0 雨の日くらい、寝坊しようよ | Let's sleep in when it rains.

[1]
momoka smile
  ja うん！ ステージの屋根の下なら、
     ぬれないもんね！
  en Yeah! Under the stage's shell
     we won't get wet!

[2]
momoka happy
  ja 二本……！
     じゃあ、わたしの分は
     ピンクがいいな！ えへへ！
  en Two...!
     Then I call the pink one!
     Ehehe!

[3]
momoka laugh
  ja もー！ だめだよ！
     ……でも、ちょっとだけ、
     それもいいなって思っちゃった。
  en Hey! No way!
     ...Though I admit it sounded
     kind of nice for a second.

[join]
momoka wave
  ja じゃあ、また明日！
     ……今日は、ありがとね！
  en See you tomorrow, then!
     ...And thanks for today!
