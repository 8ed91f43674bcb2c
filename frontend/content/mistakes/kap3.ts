// Typical mistakes of chapter 3, in topic order; each names the error and its correct form.
export const mistakes3: Record<string, string[]> = {
  interpolation: [
    String.raw`Die Unbekannten des LGS sind die Koeffizienten \(x_0,x_1,x_2\), nicht die Stellen \(t_i\); die \(t_i\) stehen als Zahlen \(1,t_i,t_i^2\) in der Matrix.`,
  ],
  abbildung: [
    String.raw`Die Spalten, nicht die Zeilen, sind die Bilder der Einheitsvektoren: Für \(A=\begin{pmatrix}1&1\\0&1\end{pmatrix}\) ist \(A\mathbf{e}_2=(1,1)\), nicht \((0,1)\).`,
    String.raw`\(\det A\lt 0\) heißt nicht „negative Fläche“: Der Flächenfaktor ist \(|\det A|\), das Vorzeichen zeigt nur eine Spiegelung an.`,
  ],
  matmul: [
    String.raw`Matrizen multipliziert man <b>nicht</b> eintragsweise: \(c_{ij}=\sum_r a_{ir}b_{rj}\), nicht \(a_{ij}b_{ij}\).`,
    String.raw`Ist \(AB\) definiert, muss \(BA\) es nicht sein: \((2\times 3)\cdot(3\times 3)\) geht, \((3\times 3)\cdot(2\times 3)\) nicht.`,
    String.raw`Auch wenn beide Produkte existieren, ist meist \(AB\ne BA\). Die Reihenfolge der Faktoren darf man nicht vertauschen.`,
  ],
  loesbarkeit: [
    String.raw`Mehr Unbekannte als Gleichungen heißt nicht automatisch unendlich viele Lösungen: \(x_1+x_2+x_3=1\), \(x_1+x_2+x_3=2\) hat gar keine.`,
    String.raw`\(\det A=0\) heißt nicht „keine Lösung“: Je nach \(\mathbf{b}\) gibt es keine oder unendlich viele. Erst der Rangvergleich entscheidet.`,
  ],
  gauss: [
    String.raw`Umgeformt werden Zeilen, nicht Spalten: Wer ein Vielfaches einer Spalte zu einer anderen addiert, ändert im Allgemeinen die Lösungsmenge.`,
    String.raw`Eine Nullzeile \(0=0\) ist kein Widerspruch, sondern eine überflüssige Gleichung; nur \(0=c\) mit \(c\ne 0\) bedeutet „keine Lösung“.`,
    String.raw`Die rechte Seite muss mit: \(Z_2-2Z_1\) gilt auch für den Eintrag von \(\mathbf{b}\) in der erweiterten Matrix.`,
  ],
  determinante: [
    String.raw`Sarrus gilt <b>nur</b> für 3×3-Matrizen.`,
    String.raw`Beim Laplace-Entwickeln gehört das Schachbrettmuster \((-1)^{i+j}\) dazu: In der 1. Spalte wechseln die Vorzeichen \(+,-,+\).`,
    String.raw`\(\det(A+B)\) ist im Allgemeinen nicht \(\det A+\det B\); nur für Produkte gilt \(\det(AB)=\det A\cdot\det B\).`,
    String.raw`Für eine \(n\times n\)-Matrix ist \(\det(\lambda A)=\lambda^n\det A\), nicht \(\lambda\det A\), denn jede Zeile bekommt den Faktor \(\lambda\).`,
  ],
  eigenwerte: [
    String.raw`Der Nullvektor ist <b>nie</b> ein Eigenvektor, obwohl \(A\mathbf{0}=\lambda\mathbf{0}\) für jedes \(\lambda\) gilt; der Eigenwert \(\lambda=0\) ist dagegen erlaubt.`,
    String.raw`\(\lambda\) wird nur auf der Diagonalen abgezogen: \(\det(A-\lambda I)\), nicht \(\lambda\) von jedem Eintrag.`,
    String.raw`Eigenvektoren sind nur bis auf einen Faktor bestimmt: Zu \(\lambda=5\) aus Beispiel 3.6.2 gehören \((1,1)\), \((-3,-3)\) und jedes andere Vielfache \(\ne\mathbf{0}\).`,
  ],
  ausgleich: [
    String.raw`Minimiert werden die Abstände in \(y\)-Richtung, quadriert: \(\sum(y_i-f(t_i))^2\), nicht die Abstände senkrecht zur Geraden und nicht ihre Beträge.`,
    String.raw`\(A\mathbf{x}=\mathbf{b}\) selbst ist meist unlösbar; gelöst wird die Normalengleichung \(A^\top A\,\mathbf{x}=A^\top\mathbf{b}\).`,
  ],
  iteration: [
    String.raw`Diagonaldominanz ist <b>hinreichend</b>, nicht notwendig: Auch ohne sie kann ein Verfahren konvergieren; entscheidend ist \(\rho\lt 1\).`,
    String.raw`Beim Jacobi-Verfahren setzt man nur alte Werte ein. Wer \(x_1^{(k+1)}\) schon in der zweiten Gleichung benutzt, rechnet Gauß-Seidel.`,
  ],
};
