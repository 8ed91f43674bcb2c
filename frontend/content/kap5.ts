import type { Chapter } from './types';

export const kap5: Chapter = {
  id: 'kap5',
  title: 'Kapitel 5 · Grenzwerte und Stetigkeit',
  small: 'Folgen, Reihen, Grenzwerte von Funktionen, Zwischenwertsatz',
  nav: '5 Grenzwerte',
  lead: String.raw`Ein Grenzwert ist eine Zahl, der eine Folge oder Funktion <mark>beliebig nahe kommt und nahe bleibt</mark>. Reihen, einseitige Grenzwerte und Stetigkeit bauen alle auf diesem einen Begriff auf.`,
  topics: [
    {
      id: 'folgen',
      widget: 'Folgen',
      sec: '5.1',
      title: 'Folgen, Grenzwert und ε-Umgebung',
      nav: 'Folgen',
      explain: String.raw`<p>Eine Folge \((a_n)\) ordnet jeder natürlichen Zahl \(n\) eine reelle Zahl \(a_n\) zu. Sie <b>konvergiert</b> gegen den Grenzwert \(a\), wenn es zu jedem \(\varepsilon\gt 0\) einen Index \(n_0\) gibt, ab dem alle Glieder in der ε-Umgebung \((a-\varepsilon,a+\varepsilon)\) liegen: \(|a_n-a|\lt\varepsilon\) für alle \(n\ge n_0\).</p>
<p>Beispiel: Für \(a_n=\frac{1}{n}\) und \(\varepsilon=0{,}2\) gilt \(\frac{1}{n}\lt 0{,}2\) genau für \(n\gt 5\), also ist \(n_0=6\). Kleineres ε verlangt meist ein größeres \(n_0\), aber es gibt immer eines. Eine Folge ohne Grenzwert heißt divergent; bleibt sie ab einem Index über jeder noch so großen Schranke, heißt sie bestimmt divergent gegen \(\infty\).</p>
<h4>Was du siehst</h4>
<ul>
  <li>Jeder Punkt ist ein Glied \((n,a_n)\): <span class="c-green">grüne</span> Punkte liegen im ε-Streifen, <span class="c-red">rote</span> außerhalb.</li>
  <li>Der gelbe Streifen ist die ε-Umgebung, die gestrichelte violette Linie der Grenzwert \(a\).</li>
  <li>Die <span class="c-green">grüne</span> senkrechte Linie steht direkt vor \(n_0\): Rechts davon bleibt jedes Glied im Streifen.</li>
</ul>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Schiebe bei „1/n“ den Regler „ε“ von 0,2 auf 0,05: \(n_0\) springt von 6 auf 21, denn \(\frac{1}{n}\lt 0{,}05\) gilt erst ab \(n=21\).</li>
  <li>Wähle „(−1)ⁿ/n“ und stelle „ε“ auf 0,01: \(n_0=101\) liegt rechts außerhalb des Bildes. Ziehe „N“ auf 120, dann siehst du es.</li>
  <li>Wähle „(−1)ⁿ“: Die Glieder pendeln zwischen −1 und 1, kein Streifen passt, die Anzeige meldet „kein Grenzwert“.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(a_n\to a\) \(\Leftrightarrow\) zu jedem \(\varepsilon\gt 0\) gibt es \(n_0\) mit \(|a_n-a|\lt\varepsilon\) für alle \(n\ge n_0\)</p>
  <p>Ein Grenzwert ist eindeutig; jede konvergente Folge ist beschränkt.</p>
  <p>\(\frac{1}{n}\to 0\) &nbsp;·&nbsp; \(\left(1+\frac{1}{n}\right)^n\to e\) &nbsp;·&nbsp; \((-1)^n\) divergent</p>
</div>`,
    },
    {
      id: 'reihen',
      widget: 'Reihen',
      sec: '5.2',
      title: 'Unendliche Reihen und die Zahl e',
      nav: 'Reihen',
      explain: String.raw`<p>Eine unendliche Reihe \(\sum_{k=1}^{\infty}a_k\) ist die Folge ihrer Partialsummen \(s_n=a_1+a_2+\dots+a_n\). Existiert \(\lim_{n\to\infty}s_n=s\), heißt die Reihe konvergent, und \(s\) ist ihr Wert, geschrieben \(\sum_{k=1}^{\infty}a_k=s\). Sonst heißt sie divergent.</p>
<p>Die geometrische Reihe \(\sum_{k=0}^{\infty}q^k=\frac{1}{1-q}\) konvergiert für \(|q|\lt 1\); mit \(q=\frac{1}{2}\) und Start bei \(k=1\) ist ihr Wert \(1\). Notwendig für Konvergenz ist \(a_k\to 0\), aber das reicht nicht: Die harmonische Reihe \(\sum\frac{1}{k}\) divergiert, ihre Partialsummen wachsen wie \(\ln n\).</p>
<p>Die Eulersche Zahl hat zwei Gesichter: \(e=\sum_{k=0}^{\infty}\frac{1}{k!}\) \({}=\lim_{n\to\infty}\left(1+\frac{1}{n}\right)^n\approx 2{,}71828\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „Σ 1/k (harmonisch)“ und ziehe „Glieder“ auf 150: Die <span class="c-ink">blauen Balken</span> werden winzig, die <span class="c-green">grünen</span> Partialsummen steigen trotzdem weiter.</li>
  <li>Bei „Σ (1/2)ᵏ, k ≥ 1“ halbiert jedes neue Glied den Abstand zur Linie bei 1: Nach 10 Gliedern fehlt nur noch \(2^{-10}\approx 0{,}001\).</li>
  <li>Vergleiche „Σ 1/k!, k ≥ 0“ mit „Folge (1 + 1/n)ⁿ“: Die Reihe trifft \(e\) nach 10 Gliedern auf sechs Stellen, die Folge liegt nach 150 noch etwa 0,009 daneben.</li>
  <li>Bei „Σ (−1)ᵏ⁺¹/k“ springen die Partialsummen abwechselnd über und unter \(\ln 2\approx 0{,}693\) und kommen nur langsam näher.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Wert \(\sum_{k=1}^{\infty}a_k=\lim_{n\to\infty}s_n\), falls der Grenzwert der Partialsummen \(s_n=a_1+\dots+a_n\) existiert</p>
  <p>\(\sum_{k=0}^{\infty}q^k=\frac{1}{1-q}\) für \(|q|\lt 1\) &nbsp;·&nbsp; \(\sum\frac{1}{k}\) divergiert &nbsp;·&nbsp; \(\sum\frac{1}{k^2}=\frac{\pi^2}{6}\)</p>
  <p>\(a_k\to 0\) ist notwendig, nicht hinreichend &nbsp;·&nbsp; \(e=\sum_{k=0}^{\infty}\frac{1}{k!}\)</p>
</div>`,
    },
    {
      id: 'funktionsgrenzwert',
      widget: 'Grenzwert',
      sec: '5.3',
      title: 'Grenzwerte von Funktionen, links- und rechtsseitig',
      nav: 'lim f(x)',
      explain: String.raw`<p>\(\lim_{x\to x_0}f(x)=g\) heißt: Für <b>jede</b> Folge \(x_n\to x_0\) im Definitionsbereich mit \(x_n\ne x_0\) gilt \(f(x_n)\to g\). Lässt du nur Folgen von links (\(x_n\lt x_0\)) oder von rechts (\(x_n\gt x_0\)) zu, erhältst du den links- und den rechtsseitigen Grenzwert \(\lim_{x\to x_0^-}f(x)\) und \(\lim_{x\to x_0^+}f(x)\).</p>
<p>Der Grenzwert existiert genau dann, wenn beide einseitigen Grenzwerte existieren und gleich sind. Der Funktionswert \(f(x_0)\) spielt dabei keine Rolle, er muss nicht einmal definiert sein: \(\frac{x^2-1}{x-1}=x+1\) für \(x\ne 1\), also ist \(\lim_{x\to 1}\frac{x^2-1}{x-1}=2\).</p>
<p>Im Skript-Beispiel ist \(s(x)=\frac{x}{2}\) links von 3 und \(s(x)=3\) rechts davon. Links strebt \(s\) gegen \(1{,}5\), rechts gegen \(3\): Bei \(x_0=3\) gibt es keinen Grenzwert, obwohl \(s(3)=2\) definiert ist.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „Skript-Beispiel, x₀ = 3“ und erhöhe die „Annäherung“: Die <span class="c-red">roten</span> Punkte laufen gegen 1,5, die <span class="c-green">grünen</span> gegen 3.</li>
  <li>Bei „(x² − 1)/(x − 1), x₀ = 1“ hat der Graph ein Loch. Trotzdem existiert der Grenzwert 2, während bei f(x₀) „nicht definiert“ steht.</li>
  <li>„sin(x)/x, x₀ = 0“: Beide Seiten streben gegen 1, das ist der wichtige Grenzwert \(\lim_{x\to 0}\frac{\sin x}{x}=1\).</li>
  <li>„sgn(x), x₀ = 0“: Von links kommt −1, von rechts 1, also kein Grenzwert, obwohl \(\operatorname{sgn}(0)=0\) existiert.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\lim_{x\to x_0}f(x)=g\) \(\Leftrightarrow\) \(f(x_n)\to g\) für jede Folge \(x_n\to x_0\) mit \(x_n\ne x_0\)</p>
  <p>Der Grenzwert existiert \(\Leftrightarrow\) links- und rechtsseitiger Grenzwert existieren und sind gleich.</p>
  <p>\(f(x_0)\) ist für den Grenzwert egal &nbsp;·&nbsp; \(\lim_{x\to 0}\frac{\sin x}{x}=1\)</p>
</div>`,
    },
    {
      id: 'stetigkeit',
      widget: 'Bisektion',
      sec: '5.4',
      title: 'Stetigkeit und Zwischenwertsatz',
      nav: 'Stetigkeit',
      explain: String.raw`<p>\(f\) heißt <b>stetig</b> in \(x_0\), wenn \(f(x_0)\) definiert ist und \(\lim_{x\to x_0}f(x)=f(x_0)\) gilt. Polynome, \(\sin\), \(\cos\) und \(\exp\) sind überall stetig; Summen, Produkte, Quotienten (Nenner \(\ne 0\)) und Verkettungen stetiger Funktionen sind wieder stetig.</p>
<p>Zwischenwertsatz: Eine auf \([a,b]\) stetige Funktion nimmt jeden Wert zwischen \(f(a)\) und \(f(b)\) an. Sonderfall (Bolzano): Gilt zusätzlich \(f(a)\cdot f(b)\lt 0\), dann hat \(f\) in \((a,b)\) mindestens eine Nullstelle. Anschaulich: Ein stetiger Graph kommt nicht vom Negativen ins Positive, ohne die x-Achse zu kreuzen.</p>
<p>Die Bisektion macht daraus ein Verfahren: Berechne die Mitte \(m=\frac{a+b}{2}\) und behalte die Hälfte, an deren Enden \(f\) das Vorzeichen wechselt. Für \(f(x)=x^2-2\) auf \([1;2]\) ist \(f(1{,}5)=0{,}25\gt 0\), also liegt \(\sqrt{2}\) in \([1;1{,}5]\). Nach \(n\) Schritten ist das Intervall nur noch \(\frac{b-a}{2^n}\) breit.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Klicke bei „x² − 2 (√2 finden)“ dreimal auf „Halbieren ▶“: Die Nullstelle liegt in \([1{,}375;1{,}5]\), Breite \(0{,}125=\frac{1}{2^3}\).</li>
  <li>Wähle „cos x − x“ und halbiere zehnmal: Das Intervall ist nur noch \(\frac{1}{1024}\) breit und umschließt \(x\approx 0{,}739\).</li>
  <li>Setze bei \(x^2-2\) das Feld a auf −2: Jetzt ist \(f(a)\cdot f(b)=4\gt 0\), Bolzano greift nicht, obwohl zwei Nullstellen dazwischen liegen.</li>
  <li>„1/x: Pol, nicht stetig“: Das Vorzeichen wechselt, die Halbierung läuft auf 0 zu, doch dort liegt ein Pol statt einer Nullstelle.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>stetig in \(x_0\): \(\lim_{x\to x_0}f(x)=f(x_0)\)</p>
  <p>\(f\) stetig auf \([a,b]\) und \(f(a)\cdot f(b)\lt 0\) \(\Rightarrow\) es gibt \(\xi\in(a,b)\) mit \(f(\xi)=0\)</p>
  <p>Bisektion: \(m=\frac{a+b}{2}\), nach \(n\) Schritten ist das Intervall \(\frac{b-a}{2^n}\) breit.</p>
</div>`,
    },
  ],
};
