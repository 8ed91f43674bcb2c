// Typical mistakes of chapter 4, in topic order; each names the error and its correct form.
export const mistakes4: Record<string, string[]> = {
  abbildungen: [
    String.raw`Injektiv heißt nicht „jedes x hat ein Bild“, das gilt für jede Abbildung. Injektiv heißt: Kein \(y\) wird <b>mehr als einmal</b> getroffen.`,
    String.raw`Ob \(f\) surjektiv ist, hängt von der Zielmenge ab: \(x^2\) ist als Abbildung nach \(\mathbb{R}\) nicht surjektiv, nach \([0,\infty)\) schon.`,
  ],
  umkehrfunktion: [
    String.raw`\(f^{-1}(x)\) ist nicht der Kehrwert \(\frac{1}{f(x)}\): Für \(f(x)=2x+1\) ist \(f^{-1}(x)=\frac{x-1}{2}\), nicht \(\frac{1}{2x+1}\).`,
    String.raw`\(f(x)=x^2\) ist als Abbildung \(\mathbb{R}\to\mathbb{R}\) nicht umkehrbar, denn sie ist nicht injektiv: \(f(-2)=f(2)\). Erst \(f:[0,\infty)\to[0,\infty)\) ist bijektiv, mit \(f^{-1}(y)=\sqrt{y}\).`,
  ],
  parabel: [
    String.raw`Die p-q-Formel gilt nur für die Normalform: Bei \(2x^2-2x-4=0\) erst durch 2 teilen, dann ist \(p=-1\) und \(q=-2\).`,
    String.raw`Das Vorzeichen von \(p\) beachten: Bei \(x^2-x-2\) ist \(p=-1\), also \(-\frac{p}{2}=+0{,}5\), nicht \(-0{,}5\).`,
  ],
  horner: [
    String.raw`Fehlende Potenzen als 0 eintragen: \(x^3-2x+5\) hat die Koeffizienten 1, 0, −2, 5, nicht 1, −2, 5.`,
    String.raw`Die letzte Zahl im Schema ist der Rest \(p(x_0)\), kein Koeffizient des Quotienten; der Quotient hat den Grad \(n-1\).`,
  ],
  newtoninterpolation: [
    String.raw`Die zweite dividierte Differenz wird durch \(x_2-x_0\) geteilt, nicht durch \(x_2-x_1\): Im Nenner stehen immer die äußeren x-Werte.`,
    String.raw`Der Term zu \(b_2\) ist \(b_2(x-x_0)(x-x_1)\): Der Faktor \((x-x_2)\) des letzten Punktes gehört nicht dazu.`,
  ],
  gebrochenrational: [
    String.raw`Nicht jede Nennernullstelle ist ein Pol: Bei \(\frac{x^2-1}{x-1}\) kürzt sich \(x-1\) weg, bei 1 liegt eine hebbare Lücke.`,
    String.raw`Eine Zählernullstelle, die auch den Nenner null macht, ist keine Nullstelle von \(f\): Erst kürzen, dann ablesen.`,
  ],
  einheitskreis: [
    String.raw`Auf den Modus des Rechners achten: Im Bogenmaß ist \(\sin 30\approx -0{,}988\), erst \(\sin 30^\circ=0{,}5\). In Formeln steht \(x\) immer im Bogenmaß.`,
    String.raw`\(\sin^2 x\) bedeutet \((\sin x)^2\), nicht \(\sin(x^2)\).`,
    String.raw`\(\tan\frac{\pi}{2}\) ist nicht definiert, weil \(\cos\frac{\pi}{2}=0\) ist: Der Tangens hat dort einen Pol.`,
  ],
  explog: [
    String.raw`\(\ln(u+v)\) lässt sich nicht zerlegen: Nur \(\ln(uv)=\ln u+\ln v\) gilt, \(\ln(u+v)\ne\ln u+\ln v\).`,
    String.raw`\(e^{x+y}=e^x\cdot e^y\), nicht \(e^x+e^y\); ebenso ist \((e^x)^2=e^{2x}\), nicht \(e^{x^2}\).`,
    String.raw`\(\ln x\) gibt es nur für \(x\gt 0\): \(\ln 0\) und \(\ln(-1)\) sind nicht definiert, obwohl \(\ln\) negative Werte annimmt.`,
  ],
  hyperbolisch: [
    String.raw`Anders als beim Kreis gilt \(\cosh^2 x-\sinh^2 x=1\) mit Minus, und \((\cosh x)'=\sinh x\) hat kein Minuszeichen.`,
  ],
};
