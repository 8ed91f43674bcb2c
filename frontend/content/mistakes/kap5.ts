// Typical mistakes of chapter 5, in topic order; each names the error and its correct form.
export const mistakes5: Record<string, string[]> = {
  folgen: [
    String.raw`Es reicht nicht, dass immer wieder Glieder nahe bei \(a\) liegen: Ab einem \(n_0\) müssen <b>alle</b> Glieder in der ε-Umgebung bleiben.`,
    String.raw`Häufungswerte sind keine Grenzwerte: \((-1)^n\) hat die Häufungswerte \(-1\) und \(1\), ist aber divergent.`,
  ],
  reihen: [
    String.raw`Aus \(a_k\to 0\) folgt keine Konvergenz: \(\sum\frac{1}{k}\) divergiert. Nur umgekehrt gilt: Konvergiert die Reihe, dann ist \(a_k\to 0\).`,
    String.raw`Die Formel \(\frac{1}{1-q}\) zählt ab \(k=0\). Beginnt die Summe bei \(k=1\), ist der Wert \(\frac{q}{1-q}\), für \(q=\frac{1}{2}\) also 1.`,
  ],
  funktionsgrenzwert: [
    String.raw`Einsetzen von \(x_0=1\) in \(\frac{x^2-1}{x-1}\) ergibt \(\frac{0}{0}\), keinen Wert. Erst Kürzen auf \(x+1\) zeigt: Der Grenzwert ist 2.`,
    String.raw`Bei \(\operatorname{sgn}(x)\) sind die einseitigen Grenzwerte in 0 verschieden (\(-1\) und \(1\)), also existiert dort kein Grenzwert, auch wenn \(\operatorname{sgn}(0)=0\) ist.`,
  ],
  stetigkeit: [
    String.raw`Der Zwischenwertsatz braucht Stetigkeit auf ganz \([a,b]\): \(\frac{1}{x}\) wechselt auf \([-1;1]\) das Vorzeichen, hat aber keine Nullstelle.`,
    String.raw`Kein Vorzeichenwechsel heißt nicht „keine Nullstelle“: \(x^2-2\) hat auf \([-2;2]\) zwei Nullstellen, obwohl \(f(-2)\cdot f(2)\gt 0\) ist.`,
  ],
};
