// Typical mistakes of chapter 6, in topic order; each names the error and its correct form.
export const mistakes6: Record<string, string[]> = {
  ableitung: [
    String.raw`Im Differenzenquotienten steht \(f(x_0+h)-f(x_0)\), nicht \(f(h)-f(x_0)\): Der zweite Punkt liegt bei \(x_0+h\).`,
    String.raw`Stetig heißt nicht differenzierbar: \(|x|\) ist in 0 stetig, aber die einseitigen Steigungen \(-1\) und \(1\) sind verschieden.`,
  ],
  ableitungsfunktion: [
    String.raw`Die Produktregel ist nicht \((uv)'=u'v'\), sondern \((uv)'=u'v+uv'\).`,
    String.raw`Bei der Kettenregel die innere Ableitung nicht vergessen: \((\sin(2x))'=2\cos(2x)\), nicht \(\cos(2x)\).`,
    String.raw`Im Zähler der Quotientenregel steht \(u'v-uv'\) in dieser Reihenfolge; vertauscht ändert sich das Vorzeichen.`,
  ],
  extremwerte: [
    String.raw`\(f'(x_0)=0\) ist nur notwendig: Bei \(x^3\) ist \(f'(0)=0\), aber 0 ist ein Sattelpunkt, kein Extremum.`,
    String.raw`Aus \(f''(x_0)=0\) folgt kein Wendepunkt: Bei \(x^4\) ist \(f''(0)=0\), doch 0 ist ein Minimum. Entscheidend ist der Vorzeichenwechsel von \(f''\).`,
    String.raw`Auf \([a,b]\) kann das globale Maximum am Rand liegen, wo \(f'\) nicht null sein muss: Randwerte immer mit prüfen.`,
  ],
  mittelwertsatz: [
    String.raw`Der Mittelwertsatz braucht Differenzierbarkeit in ganz \((a,b)\): Für \(|x|\) auf \([-1;2]\) ist die Sekantensteigung \(\frac{1}{3}\), aber \(f'\) ist nur \(\pm 1\).`,
  ],
  lhospital: [
    String.raw`Nicht die Quotientenregel anwenden: l’Hospital leitet Zähler und Nenner <b>getrennt</b> ab, also \(\frac{f'}{g'}\) statt \(\left(\frac{f}{g}\right)'\).`,
    String.raw`Die Regel gilt nur für \(\frac{0}{0}\) oder \(\frac{\infty}{\infty}\): \(\lim_{x\to 0}\frac{x+1}{x+2}=\frac{1}{2}\) durch Einsetzen, Ableiten gäbe fälschlich 1.`,
    String.raw`Ein Produkt wie \(x\ln x\) für \(x\to 0^+\) erst als Bruch \(\frac{\ln x}{1/x}\) schreiben, dann ableiten: Der Grenzwert ist 0.`,
  ],
  taylor: [
    String.raw`Der Koeffizient ist \(\frac{f^{(k)}(x_0)}{k!}\), nicht \(f^{(k)}(x_0)\): Für \(e^x\) heißt der Term dritten Grades \(\frac{x^3}{6}\), nicht \(x^3\).`,
    String.raw`Um \(x_0\ne 0\) entwickelt man in Potenzen von \(x-x_0\), nicht von \(x\): \(T_1(x)=f(x_0)+f'(x_0)(x-x_0)\).`,
    String.raw`Eine Taylor-Reihe konvergiert nicht immer überall: \(\frac{1}{1-x}=\sum_{k=0}^{\infty}x^k\) gilt nur für \(|x|\lt 1\).`,
  ],
  newton: [
    String.raw`Das Vorzeichen ist ein Minus: \(x_{n+1}=x_n-\frac{g(x_n)}{g'(x_n)}\). Mit Plus läuft die Iteration von der Nullstelle weg.`,
    String.raw`Das Newton-Verfahren konvergiert nicht immer: Für \(x^3-2x+2\) mit \(x_0=0\) pendeln die Werte zwischen 0 und 1. Der Startwert \(x_0=-1{,}5\) führt dagegen zur Nullstelle bei \(-1{,}7693\).`,
  ],
};
