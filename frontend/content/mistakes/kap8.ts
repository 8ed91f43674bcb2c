// Typical mistakes of chapter 8, in topic order; each names the error and its correct form.
export const mistakes8: Record<string, string[]> = {
  mehrdimstetig: [
    String.raw`Gleiche Grenzwerte auf allen Geraden beweisen keine Stetigkeit: Bei \(\frac{xy^2}{x^2+y^4}\) liefert jede Gerade 0, die Parabel \(x=y^2\) aber \(\frac{1}{2}\).`,
    String.raw`Stetig in jeder Variablen einzeln heißt nicht stetig: \(\frac{xy}{x^2+y^2}\) ist auf beiden Achsen 0, auf \(y=x\) aber \(\frac{1}{2}\).`,
  ],
  gradient: [
    String.raw`Die Richtungsableitung braucht einen Einheitsvektor: Statt \((1,1)\) nimm \(\frac{1}{\sqrt{2}}(1,1)\), sonst ist \(\nabla f\cdot\mathbf{v}\) um \(\sqrt{2}\) zu groß.`,
    String.raw`Beim partiellen Ableiten bleibt die andere Variable konstant: \(\frac{\partial}{\partial x}(x^2y)=2xy\), nicht \(2xy+x^2\).`,
  ],
  tangentialebene: [
    String.raw`Die Ableitungen werden im Berührpunkt ausgewertet: \(f_x(x_0,y_0)\) ist eine Zahl; mit \(f_x(x,y)\) in der Formel entsteht keine Ebene.`,
  ],
  newton2d: [
    String.raw`Vorzeichen beim Schritt: Löse \(J\,\Delta\mathbf{x}=-\mathbf{f}\), dann \(\mathbf{x}^{(k+1)}=\mathbf{x}^{(k)}+\Delta\mathbf{x}\); mit \(+\mathbf{f}\) läuft Newton weg.`,
    String.raw`Die Jacobi-Matrix wird in jedem Schritt am neuen Punkt berechnet, nicht nur einmal am Start; nur so konvergiert Newton quadratisch.`,
  ],
  fehlerrechnung: [
    String.raw`Nicht verwechseln: \(\sigma\) ist die Streuung der Einzelwerte, die Unsicherheit des Mittelwerts ist der Standardfehler \(\Delta\bar{x}=\frac{\sigma}{\sqrt{n}}\).`,
    String.raw`In der Fehlerfortpflanzung zählen Beträge: \(\Delta z\approx|f_x|\,\Delta x+|f_y|\,\Delta y\); sonst heben sich die Fehler bei \(z=x-y\) fälschlich auf.`,
  ],
  extrema2d: [
    String.raw`Aus \(\det H\gt 0\) allein folgt noch nicht die Art: Erst das Vorzeichen von \(f_{xx}\) entscheidet zwischen Minimum und Maximum.`,
    String.raw`Bei \(\det H=0\) ist keine Aussage möglich: \(x^4+y^4\) hat in \((0,0)\) ein Minimum, \(x^4-y^4\) einen Sattel, beide mit \(H=0\).`,
  ],
  ausgleich2: [
    String.raw`Minimiert wird die Summe der <b>quadrierten</b> Abweichungen \(y_i-(a+b\,x_i)\), nicht ihre Summe selbst; die ist an der besten Geraden ohnehin 0.`,
  ],
  doppelintegral: [
    String.raw`Außen stehen nur Zahlen als Grenzen: \(\int_a^b\left(\int_{g_1(x)}^{g_2(x)}f\,dy\right)dx\); hängt eine äußere Grenze von \(x\) ab, ist die Reihenfolge falsch.`,
    String.raw`Beim Vertauschen die Grenzen neu bestimmen: \(0\le y\le x\), \(0\le x\le 2\) wird zu \(0\le y\le 2\), \(y\le x\le 2\).`,
  ],
  koordinaten: [
    String.raw`Die Funktionaldeterminante nicht vergessen: \(dA=r\,dr\,d\varphi\), nicht \(dr\,d\varphi\); sonst hat der Einheitskreis die Fläche \(2\pi\) statt \(\pi\).`,
    String.raw`\(\psi\) läuft nur von 0 bis \(\pi\): Wegen \(\int_0^{2\pi}\sin\psi\,d\psi=0\) käme für die Kugel sonst das Volumen 0 heraus.`,
  ],
  kurvenintegral: [
    String.raw`\(\operatorname{rot}\mathbf{f}=0\) reicht nur auf einfach zusammenhängenden Gebieten: Für \(\frac{(-y,x)}{x^2+y^2}\) gibt der Kreis um den Ursprung trotzdem \(2\pi\).`,
    String.raw`\(\mathbf{u}'(t)\) gehört dazu: \(\int_C\mathbf{f}\cdot d\mathbf{s}=\int\mathbf{f}(\mathbf{u}(t))\cdot\mathbf{u}'(t)\,dt\), nicht \(\int\mathbf{f}(\mathbf{u})\,dt\).`,
  ],
  greengauss: [
    String.raw`Green verlangt den Umlauf gegen den Uhrzeigersinn (Gebiet links); im Uhrzeigersinn ändert \(\oint\mathbf{f}\cdot d\mathbf{s}\) das Vorzeichen.`,
    String.raw`Rotation und Divergenz nicht verwechseln: Green braucht \(\partial_x f_2-\partial_y f_1\), Gauß dagegen \(\partial_x f_1+\partial_y f_2\).`,
  ],
  integralsaetze3d: [
    String.raw`Gauß gilt nur für eine <b>geschlossene</b> Fläche: Zur Kuppel gehört noch der Boden; er fällt bei \(\mathbf{f}=(x,y,z)\) nur weg, weil dort \(z=0\) ist.`,
    String.raw`Bei Stokes müssen Normale und Umlauf zusammenpassen: Normale nach oben, Rand von oben gesehen gegen den Uhrzeigersinn; sonst kommt \(-20\pi\) heraus.`,
  ],
};
