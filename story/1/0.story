# Momoka 0 — The Dawn Stage. The morning after the producer arrives: Momoka
# practises alone before anyone is awake, and the Spring Fair is announced.

> bg riverside_dawn.png  bgm morning  se birds
full
  ja 翌朝。
     町がまだ眠っている時間。
  en The next morning,
     while the town is still asleep.

-
  ja 川沿いの道を歩いていると、
     野外ステージのほうから、
     聞き覚えのある声がした。
  en Walking along the river, you hear
     a familiar voice drifting over
     from the open-air stage.

> stage momoka_determined
momoka
  ja ワン、ツー、スリー、フォー……
     ここでターン！
  en One, two, three, four...
     and turn!

-
  ja ターンの途中で、ツインテールが
     ぐるんと顔に巻きついた。
  en Halfway through the turn, both twin tails
     whip around and wrap right over her face.

momoka surprised
  ja わぷっ！？
     ……うう、また失敗しちゃった。
  en Mmph!?
     ...Ugh. Messed it up again.

momoka
  ja ……って、@name1さん！？
     いつからそこにいたの！？
  en ...Wait. @name2!?
     How long have you been standing there!?

momoka worried
  ja み、見てた……？
  en Y-you saw that...?
  * +1 髪、大丈夫？ | Is your hair okay?
  * +3 朝から練習、えらいね | Dawn practice? Impressive.
  * +0 ばっちり見てた | I saw the whole thing.

[1]
momoka laugh
  ja だ、大丈夫！
     ツインテールはね、
     見た目よりずっと丈夫なんだよ！
  en I-I'm fine!
     Twin tails are a lot tougher
     than they look, you know!

momoka normal
  ja ……ステップのほうは、
     ぜんぜん大丈夫じゃないけどね。
  en ...My steps, though.
     Those are not fine at all.

[2]
momoka shy
  ja えへへ……えらくなんか、ないよ。
     できないから、練習してるだけだもん。
  en Ehehe... It's not impressive.
     I only practise because I can't do it yet.

[3]
momoka teary
  ja うわーん、ぜんぶ見られてたー！
  en Waaah! You saw all of it!

momoka normal
  ja ……まあ、いっか。
     見られちゃったなら、しょうがないよね。
  en ...Oh well.
     If you saw it, you saw it.

[join]
momoka
  ja あのね。わたし、五人の中で
     いちばんダンスがヘタなんだ。
  en So, um. Out of the five of us,
     I'm the worst dancer.

momoka
  ja りんりんはすごいし、
     みおちゃんは何でもできるし、
     ゆずちゃんは歌がすごいし、
     すみれちゃんはピアノが弾けるし。
  en Rinny's amazing, Mimi can do anything,
     Yuzu has that voice,
     and Sumire plays the piano.

momoka smile
  ja わたしは……声が大きいだけ。
     えへへ。
  en And me? I'm just... loud.
     Ehehe.

-
  ja 笑っているけれど、その手は
     スカートのすそを、ぎゅっとにぎっている。
  en She's laughing, but her hands
     are clutching the hem of her skirt.

momoka normal
  ja だから、みんなが起きる前に
     ここで練習してるの。
     みんなには、ないしょだよ？
  en That's why I practise here
     before anyone else is up.
     Don't tell them, okay?

momoka worried
  ja ないしょ、守ってくれる？
  en Will you keep it a secret?
  * +1 うん、誰にも言わない | Sure. I won't tell a soul.
  * +0 みんなと練習すればいいのに | Practise with the others?
  * +3 約束する。明日も見に来ていい？ | Promise. Can I come again?

[1]
momoka smile
  ja ありがとう！
     @name1さんとわたしだけの、ひみつだね！
  en Thanks!
     It's our secret, then. Just you and me!

[2]
momoka worried
  ja うーん……そうなんだけど。
  en Well... yeah. I know.

momoka
  ja みんなの前で失敗するの、
     ちょっとだけ、こわいんだ。
  en It's just that messing up
     in front of everyone scares me.
     A little.

[3]
momoka surprised
  ja え……明日も？
  en Huh... Tomorrow too?

momoka happy
  ja ……うん！ 来て来て！
     見てくれる人がいると、
     百倍がんばれるから！
  en ...Yes! Come, come!
     When someone's watching,
     I try a hundred times harder!

[join]
> se steps
-
  ja そのとき、土手の上から
     のんびりした声がした。
  en Just then, an unhurried voice
     calls down from the top of the bank.

boss
  ja おやおや。朝から元気だねえ。
  en My, my. Lively this morning, aren't we?

momoka surprised
  ja 社長！？
  en Boss!?

> extra melonpan.png
-
  ja 社長は紙袋をかかえていた。
     中から、焼きたてのパンのにおいがする。
  en The Boss is holding a paper bag.
     It smells of bread fresh from the oven.

boss
  ja ほら、メロンパン。
     練習のあとは、ちゃんと食べるんだよ。
  en Here. Melon bread.
     After practice, you eat properly. Hear me?

momoka happy
  ja わーい！
     社長のメロンパン、世界一！
  en Yay!
     The Boss's melon bread is the best in the world!

> extra delete
boss
  ja それとね、ももか。
     商店街の会長さんから、お話があったよ。
  en And Momoka — the head of the
     shopping street came to see me.

boss
  ja 三週間後の春まつりで、
     ひだまりパレットに一曲、
     歌ってほしいそうだ。
  en He'd like Sunny Palette to sing
     one song at the Spring Fair,
     three weeks from now.

momoka surprised
  ja ほんと！？
     わたしたちの、はじめてのステージ！
  en Really!?
     Our very first stage!

boss
  ja ポスターの真ん中は、あんただってさ。
     なにしろ、センターだからね。
  en And you're to be in the middle of the poster.
     You're the centre, after all.

momoka normal
  ja ……わたしが、真ん中……。
  en ...Me. In the middle...

-
  ja 桃花の顔から、一瞬だけ笑顔が消えた。
     けれど、すぐにいつもの顔にもどる。
  en For a moment, the smile leaves her face.
     Then it's back, as if it had never gone.

momoka determined
  ja よーし！
     ねえ、@name1さん。
     わたし、がんばれるかな？
  en Okay!
     Hey, @name2.
     Do you think I can do this?
  * +0 もっと練習しないとね | You'll need a lot more practice.
  * +3 一緒にがんばろう | We'll do it together.
  * +1 大丈夫、なんとかなるよ | Don't worry, it'll work out.

[1]
momoka worried
  ja う……そ、そうだよね。
     がんばる……。
  en Urk... Y-yeah. You're right.
     I'll try...

[2]
momoka happy
  ja 一緒に……！ うん！
     @name1さんがいてくれるなら、
     百人力だよ！
  en Together...! Yeah!
     With you around, I'm as strong
     as a hundred people!

[3]
momoka laugh
  ja だよね！ なんとかなるなる！
     ……なると、いいな。
  en Right? It'll work out!
     ...I hope it does.

[join]
momoka wave
  ja じゃあ、明日の朝も、ここでね！
     約束だよ、@name1さん！
  en See you here tomorrow morning, then!
     That's a promise, @name2!

full
  ja 朝日が川面を照らして、
     小さなステージが
     金色に光った。
  en The morning sun spills over the river,
     and the little stage
     glows gold.
