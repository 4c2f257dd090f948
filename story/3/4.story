# Rin 4 — Everyone Dance! The river festival. Saki turns up backstage and
# braids Rin's hair the way the team always did before a contest; Minamo
# dances, then the Palette, and Rin brings the whole crowd into her dance.

cast saki  沙希 | Saki

> bg river_festival.png  bgm festival  se cheer
full
  ja 川まつり、当日。
     川面に、ちょうちんの灯りがゆれている。
  en The day of the river festival.
     Lantern light sways on the water.

> bg backstage.png  stage rin_worried  bgm tension
rin
  ja 足は、もう平気。
     お医者さんにも、いいって言われた。
     ……せやのに、ひざがふるえてる。
  en My ankle's fine now.
     The doctor gave me the all-clear.
     ...So why are my knees shaking?

-
  ja 楽屋のカーテンが、そっと開いた。
  en The dressing-room curtain
     slides quietly open.

saki
  ja ……凛。
  en ...Rin.

rin surprised
  ja 沙希……。
  en Saki...

-
  ja ミナモのジャケットを着た女の子が、
     そこに立っていた。
     凛よりも、少しだけ背が高い。
  en A girl in a Minamo jacket
     is standing there,
     a little taller than Rin.

saki
  ja 久しぶり。
     ……髪、ほどけてるやん。
  en Long time no see.
     ...Your hair's all loose.

rin worried
  ja あ……さっきから、シュシュが
     うまく結べへんくて……。
  en Oh... I couldn't get my scrunchie
     to stay in just now...

saki
  ja 座り。
  en Sit.

> stage rin_surprised
-
  ja 沙希は凛の後ろに回ると、何も言わずに
     凛の髪を三つに分けて、編みはじめた。
  en Saki moves behind her and, without a word,
     divides Rin's hair into three
     and begins to braid it.

saki
  ja 試合の前は、いつもこうしてたやろ。
     うちが凛の。凛が、うちの。
  en We always did this before a contest, didn't we?
     Me doing yours, you doing mine.

> stage rin_teary
rin
  ja ……沙希。
     うち、ずっと、謝りたかってん。
     手紙一枚で、いなくなって……。
  en ...Saki.
     I've wanted to say sorry this whole time.
     For vanishing with just a note...
  * +3 （そっと、楽屋を出る） | (Quietly leave them alone.)
  * +1 （見守る） | (Stay and watch over her.)
  * +0 出番まで、あと五分だよ | Five minutes till you're on.

[1]
-
  ja 楽屋の外で待っていると、
     カーテンの向こうから、
     ふたりの笑い声が聞こえてきた。
  en As you wait outside,
     the sound of the two of them laughing
     comes through the curtain.

[2]
saki
  ja 謝らんでええ。
     ……あほ。手紙、読んだで。
     百回くらい。
  en You don't have to say sorry.
     ...Idiot. I read your note.
     About a hundred times.

rin teary
  ja ……うん。
  en ...Yeah.

[3]
saki
  ja せやから、急いで編んでんねん。
     ……話は、あとでな。
  en That's why I'm braiding fast.
     ...We'll talk later.

[join]
> stage rin2_smile
saki
  ja はい、できた。
     ミントのヘアバンドは、うちからな。
     前髪、じゃまやろ。
  en There, done.
     The mint headband's from me.
     Keeps your fringe out of the way.

-
  ja 高い位置の、三つ編みのポニーテール。
     ミナモのみんなが、試合の前に
     おたがいに編みあっていた髪型だった。
  en A high, braided ponytail —
     the style everyone on Minamo
     used to braid for each other before a contest.

saki
  ja ほな、先に踊ってくるわ。
     ……ちゃんと見ときや、凛。
  en Right, we're on first.
     ...Watch properly, Rin.

> bg river_festival.png  stage  bgm dance  se cheer
full
  ja ミナモのステージは、完璧だった。
     速くて、正確で、力強くて。
     客席から、どよめきが起こった。
  en Minamo's set is flawless.
     Fast, precise, powerful.
     A roar goes up from the crowd.

> stage rin2_determined
rin
  ja ……やっぱ、すごいわ。
     うちの、自慢のチームや。
  en ...They really are amazing.
     My team. I'm so proud of them.

rin smile
  ja よっしゃ。
     ほな、うちらの番や。
  en Let's go.
     Our turn.

> stage rin2_happy momoka_happy yuzuha_happy  bgm bright
-
  ja ひだまりパレットの曲が始まった。
     凛の振りで、五人が踊る。
     難しい技は、ひとつもない。
  en Sunny Palette's song begins.
     The five of them dance Rin's routine.
     There isn't a single difficult move in it.

> stage rin2_determined
-
  ja 一番が終わったところで、
     凛がマイクを取った。
  en As the first verse ends,
     Rin grabs a microphone.

rin
  ja みんなー！
     サビの振り、一緒にやろ！
     右、右、左で、手はこう！
  en Hey, everyone!
     Do the chorus moves with us!
     Right, right, left, and hands like this!

> se cheer
-
  ja 最初に手を上げたのは、
     いちばん前の子どもたちだった。
     それから、その親が。おじいさんが。
  en The first to raise their hands
     are the kids in the front row.
     Then their parents. Then an old man.

-
  ja そして、ステージの横で見ていた、
     ミナモのジャケットの子たちが。
  en And then the kids in Minamo jackets,
     watching from the side of the stage.

> stage rin2_laugh
-
  ja 川べりいっぱいの人たちが、
     ひとつの振りで、手をふっていた。
  en The whole riverbank is full of people
     waving their hands
     to the very same moves.

> se applause
full
  ja 曲が終わると、
     拍手と笑い声が、
     川の上まで広がっていった。
  en When the song ends,
     applause and laughter
     spread out over the river.

> bg backstage.png  stage rin2_teary  bgm warm
saki
  ja 凛。
  en Rin.

saki
  ja あんたが作りたかったん、
     これやったんやな。
  en So this is what you wanted to make.

saki
  ja 勝ち負けとちゃうダンス。
     客席ぜんぶが、笑って踊るダンス。
     ……ミナモでは、でけへんかったな。
  en A dance that isn't about winning or losing.
     A dance the whole crowd does, laughing.
     ...We couldn't have done that on Minamo.

saki
  ja うちら、凛がおらんようになって、
     さみしかったけど。
     ずっと、誇りに思ってたで。
  en We missed you
     when you left.
     But we've always been proud of you.

rin teary
  ja ……っ。
     ……なんで、今言うねん。
     泣いてまうやん……。
  en ...!
     ...Why'd you say that now?
     Now I'm gonna cry...

saki
  ja 泣いたらええやん。
     三つ編みは、ほどけへんで。
  en Go ahead and cry.
     The braid won't come undone.

> stage rin2_smile
rin
  ja ……@name1さん。
     うち、逃げてきたんと、ちゃうかった。
  en ...@name2.
     I didn't run away after all.
  * +3 ここまで、踊ってきたんだよ | You danced your way here.
  * +1 沙希さんに会えてよかったね | I'm glad you saw Saki.
  * +0 ミナモに負けなかったね | You held your own.

[1]
rin happy
  ja ……うん。
     浪花野から、ここまで。
     ずっと、踊ってきた。
  en ...Yeah.
     All the way from Naniwano to here.
     I've been dancing the whole way.

[2]
rin smile
  ja うん。
     ……来月、浪花野に遊びに行く約束した。
     今度は、ちゃんと「行ってきます」言うて。
  en Yeah.
     ...I promised to visit Naniwano next month.
     And this time I'll say a proper goodbye.

[3]
rin laugh
  ja 勝ち負けちゃうって、
     言うてるやろ！
     ……ま、負けてへんけどな！
  en I keep telling you —
     it's not about winning!
     ...Though we totally didn't lose!

[join]
> stage rin2_smile
-
  ja 川の向こうで、
     最初の花火が上がった。
  en Across the river,
     the first firework bursts open.

rin
  ja なあ。
     見てくれてた？
     客席で、一緒に踊ってくれてた？
  en Hey.
     Were you watching?
     Were you dancing along out there?
  * +1 ちょっとだけね | A little bit.
  * +0 見るので精いっぱいだった | I was too busy watching.
  * +3 いちばん大きく踊ってた | I danced the biggest of all.

[1]
rin smile
  ja ちょっとだけでも、ええねん。
     それが、うちのダンスやから。
  en Even a little is fine.
     That's what my dance is for.

[2]
rin laugh
  ja なんでやねん！
     次は、ぜったい踊らせたるからな！
  en Oh, come on!
     Next time, I'm making you dance for sure!

[3]
rin happy
  ja ほんまに？
     ……もう一回言うて。
  en For real?
     ...Say it again.

[join]
full
  ja 三つ編みのポニーテールが、
     川風に、ゆれていた。
  en The braided ponytail
     swayed in the breeze off the river.
