# Momoka's story: that she is only loud, not good — and that a centre is the
# one who makes the others shine. Level gates are the idol's shown level.
chapter 0   level 0   coin 0   open   next wait
  title 夜明けのステージ | The Dawn Stage
  about 川べりの野外ステージで、誰より早く練習する女の子がいた。 | Someone is already practising on the riverside stage, long before dawn is over.
