# Momoka ending 21 — See You Tomorrow (love below 75%). The day after the
# fair: a signed poster, thanks, and a dream she keeps for another day.

cast omori  大森さん | Mr. Omori

> bg bakery.png  stage momoka_happy  bgm daily  se bell
full
  ja 春まつりの、次の日。
  en The day after the Spring Fair.

momoka
  ja @name1さん、おはよう！
     見て見て、これ！
  en Morning, @name2!
     Look, look at this!

> extra poster.png
-
  ja 春まつりのポスターだった。
     すみっこに、大森さんの字で
     「ありがとう」と書いてある。
  en It's the Spring Fair poster.
     In one corner, in Mr. Omori's handwriting:
     "Thank you."

momoka laugh
  ja 大森さんが、くれたんだ！
     みんなのサインも、もらっちゃった。
     えへへ、宝物にする！
  en Mr. Omori gave it to me!
     And I got everyone to sign it.
     Ehehe, it's going to be my treasure!

> extra delete
momoka smile
  ja ……ねえ、これ、
     どこに飾ったらいいと思う？
  en ...Hey, where do you think
     I should put it up?
  * +1 事務所の壁がいいよ | On the office wall.
  * +0 家に送ったら？ | Why not send it home?
  * +1 桃花の部屋に飾ろう | Up in your room.

[1]
momoka happy
  ja そうだね！ みんなが
     毎日見られるところがいいもんね！
  en Good idea! Somewhere
     everyone can see it every day!

[2]
momoka normal
  ja おじいちゃんに……うん、それもいいな。
     でも、やっぱり、手元に置いときたい！
  en To Grandpa... Yeah, that'd be nice too.
     But I think I want to keep it close!

[3]
momoka smile
  ja うん！ 枕の上に貼る！
     毎朝、元気が出るように！
  en Yeah! Right above my pillow!
     So I get a boost every morning!

[join]
momoka
  ja 春まつり、ほんとに楽しかった。
     @name1さん、いろいろありがとね。
  en The Spring Fair was so much fun.
     @name2, thanks for everything.

momoka determined
  ja わたし、これからも
     夜明けのステージで練習するよ。
     みんなと、ときどき、ひとりでも！
  en I'm going to keep practising
     on the dawn stage.
     With everyone, and sometimes on my own!

momoka normal
  ja わたしの夢？
     えへへ……それはね、まだ、ないしょ。
     もうちょっと大きくなったら、話すね！
  en My dream?
     Ehehe... That's still a secret.
     I'll tell you when it's a bit bigger!

> stage momoka_wave
momoka
  ja じゃあ、また明日ね！
     ときどきでいいから、
     朝のステージにも、見に来てね！
  en See you tomorrow, then!
     Come watch the dawn stage too,
     once in a while!

> bg riverside_dawn.png  stage  bgm morning  se birds
full
  ja 次の朝も、その次の朝も、
     川べりのステージからは、
     元気な声が聞こえてきた。
  en The next morning, and the one after,
     a bright voice drifted up
     from the stage by the river.
