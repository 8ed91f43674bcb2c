// Typical mistakes of chapter 1, in topic order; each names the error and its correct form.
export const mistakes1: Record<string, string[]> = {
  mengen: [
    String.raw`\(\{1,2\}\subseteq\{1,2\}\) ist wahr, \(\{1,2\}\subset\{1,2\}\) (echte Teilmenge) dagegen falsch.`,
    String.raw`\(\emptyset\) und \(\{\emptyset\}\) sind verschieden: Die erste Menge ist leer, die zweite hat genau ein Element, nämlich die leere Menge.`,
    String.raw`\(A\setminus B\) ist nicht dasselbe wie \(B\setminus A\): Für \(A=\{1,4\}\) und \(B=\{1,2\}\) ist \(A\setminus B=\{4\}\), aber \(B\setminus A=\{2\}\).`,
  ],
  intervalle: [
    String.raw`\(\infty\) ist keine Zahl und gehört nie zum Intervall: Schreib \([2,\infty)\), nicht \([2,\infty]\).`,
    String.raw`Das Intervall \((2,5)\) ist nicht \(\{3,4\}\): Es enthält alle reellen Zahlen zwischen 2 und 5, also auch \(2{,}01\) und \(\pi\).`,
  ],
  rundung: [
    String.raw`\(\lfloor -2{,}3\rfloor\) ist nicht \(-2\): Abrunden geht auf der Zahlengeraden nach links, also \(\lfloor -2{,}3\rfloor=-3\).`,
    String.raw`\(\lceil x\rceil=\lfloor x\rfloor+1\) gilt nur für nicht ganze \(x\); für ganze Zahlen ist \(\lceil x\rceil=\lfloor x\rfloor=x\).`,
  ],
  abstand: [
    String.raw`\(|x+y|=|x|+|y|\) gilt nicht immer: \(|3+(-1)|=2\), aber \(|3|+|-1|=4\). Richtig ist nur \(|x+y|\le|x|+|y|\).`,
    String.raw`\(|x-3|\lt 2\) heißt nicht nur \(x\lt 5\), sondern \(-2\lt x-3\lt 2\), also \(1\lt x\lt 5\).`,
    String.raw`\(|-x|\) ist nicht \(-|x|\): Ein Betrag ist nie negativ, es gilt \(|-x|=|x|\).`,
  ],
  schranken: [
    String.raw`Nicht jede beschränkte Menge hat ein Maximum: \((0,2)\) hat das Supremum 2, aber \(2\notin(0,2)\).`,
    String.raw`Eine obere Schranke muss nicht in der Menge liegen und ist nicht eindeutig: Für \([0,2]\) sind 2, 3 und 100 obere Schranken, das Supremum ist nur die kleinste.`,
  ],
  summen: [
    String.raw`\(\sum_{k=3}^{7}a_k\) hat nicht \(7-3=4\), sondern \(7-3+1=5\) Glieder.`,
    String.raw`\(\sum_{k=1}^{n}c\) ist nicht \(c\), sondern \(n\cdot c\): Die Konstante wird für jedes \(k\) einmal addiert.`,
    String.raw`Produkte im Summanden darf man nicht auseinanderziehen: Im Allgemeinen ist \(\sum a_kb_k\ne\sum a_k\cdot\sum b_k\). Herausziehen darf man nur Konstanten.`,
  ],
};
