// Typical mistakes of chapter 2, in topic order; each names the error and its correct form.
export const mistakes2: Record<string, string[]> = {
  vektoren: [
    String.raw`\(\mathbf{x}-\mathbf{y}\) zeigt nicht von \(\mathbf{x}\) nach \(\mathbf{y}\), sondern von der Spitze von \(\mathbf{y}\) zur Spitze von \(\mathbf{x}\).`,
    String.raw`Die Länge skaliert mit dem Betrag: \(\|{-2\mathbf{x}}\|=2\|\mathbf{x}\|\), nicht \(-2\|\mathbf{x}\|\). Eine Länge ist nie negativ.`,
  ],
  skalarprodukt: [
    String.raw`Das Skalarprodukt ist eine Zahl, kein Vektor: \((1,2)\cdot(3,4)=3+8=11\), nicht \((3,8)\).`,
    String.raw`Die Norm ist nicht die Summe der Komponenten: \(\|(3,4)\|=\sqrt{3^2+4^2}=5\), nicht \(3+4=7\).`,
    String.raw`Bei der Projektion auf \(\mathbf{b}\) teilt man durch \(\mathbf{b}\cdot\mathbf{b}=\|\mathbf{b}\|^2\), nicht durch \(\|\mathbf{b}\|\).`,
  ],
  span: [
    String.raw`Verschiedene Vektoren sind nicht automatisch unabhängig: \((1,2)\) und \((2,4)\) sind verschieden, aber \((2,4)=2\cdot(1,2)\).`,
    String.raw`Eine Menge mit dem Nullvektor ist immer linear abhängig, denn \(1\cdot\mathbf{0}=\mathbf{0}\) ist eine Kombination, deren Faktoren nicht alle 0 sind.`,
  ],
  gramschmidt: [
    String.raw`Abgezogen wird nicht \(\mathbf{y}_1\) selbst, sondern die Projektion \(\frac{\langle\mathbf{x}_2,\mathbf{y}_1\rangle}{\langle\mathbf{y}_1,\mathbf{y}_1\rangle}\mathbf{y}_1\).`,
    String.raw`Orthogonal ist noch nicht orthonormal: Am Ende muss jedes \(\mathbf{y}_i\) durch seine Länge geteilt werden, damit \(\|\mathbf{e}_i\|=1\) gilt.`,
  ],
  kreuzprodukt: [
    String.raw`Das Kreuzprodukt ist <b>nicht</b> kommutativ: \(\mathbf{y}\times\mathbf{x}=-\mathbf{x}\times\mathbf{y}\).`,
    String.raw`In der zweiten Komponente vertauscht man gern die Reihenfolge. Richtig ist \(x_3y_1-x_1y_3\), nicht \(x_1y_3-x_3y_1\).`,
    String.raw`Das Spatprodukt kann negativ sein; das Volumen ist erst sein Betrag \(V=|(\mathbf{x}\times\mathbf{y})\cdot\mathbf{z}|\).`,
  ],
  geraden: [
    String.raw`Nicht parallel heißt im Raum nicht „schneidend“: Die Geraden können auch windschief sein. Erst das Spatprodukt oder das LGS entscheidet.`,
    String.raw`Beim Gleichsetzen braucht jede Gerade ihren eigenen Parameter: \(\mathbf{p}_1+t_1\mathbf{r}_1=\mathbf{p}_2+t_2\mathbf{r}_2\), nicht zweimal dasselbe \(t\).`,
  ],
  ebenen: [
    String.raw`Der Normalenvektor ist \(\mathbf{r}_1\times\mathbf{r}_2\), nicht \(\mathbf{p}\times\mathbf{r}_1\): Der Stützvektor legt nur die Lage fest, nicht die Richtung.`,
    String.raw`Die rechte Seite der Koordinatenform ist \(c=\mathbf{n}\cdot\mathbf{p}\), nicht einfach 0; \(c=0\) gilt nur für Ebenen durch den Ursprung.`,
  ],
  komplex: [
    String.raw`\(|3+4i|\) ist nicht \(7\), sondern \(\sqrt{3^2+4^2}=5\): Der Betrag ist der Abstand zum Ursprung.`,
    String.raw`Das Argument ist nicht immer \(\arctan\frac{b}{a}\): Für \(z=-1-i\) liefert das 45°, richtig ist 225°, denn \(z\) liegt im dritten Quadranten.`,
    String.raw`Beim Dividieren erweitert man mit der Konjugierten des Nenners: \(\frac{1}{1+i}=\frac{1-i}{(1+i)(1-i)}=\frac{1-i}{2}\).`,
  ],
};
