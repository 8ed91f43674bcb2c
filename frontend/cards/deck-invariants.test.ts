import { describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import { deckText } from './deck-text';
import { builtinCards } from './flashcard-deck';

// Chapter, label, anchor and card count of every section in deck order; stored progress is keyed on these.
const sections: [string, string, string, number][] = [
  ['1', '1.1 Mengen', 'mengen', 6],
  ['1', '1.2 Reelle Zahlen', 'intervalle', 5],
  ['1', '1.2 Floor, Ceil, Betrag', 'rundung', 2],
  ['1', '1.2.1 Betrag und Abstand', 'abstand', 4],
  ['1', '1.2 Supremum und Infimum', 'schranken', 4],
  ['1', '1.3 Summen und Produkte', 'summen', 5],
  ['2', '2.1 Vektoren im Rⁿ', 'vektoren', 2],
  ['2', '2.1.1 Gruppe, Körper, Vektorraum', 'vektoren', 5],
  ['2', '2.2 Skalarprodukt, Norm, Winkel', 'skalarprodukt', 6],
  ['2', '2.3 Lineare Unabhängigkeit', 'span', 2],
  ['2', '2.4 Unterräume und Basis', 'span', 4],
  ['2', '2.5 Orthogonale Projektion', 'skalarprodukt', 1],
  ['2', '2.6 Gram-Schmidt', 'gramschmidt', 3],
  ['2', '2.7 Kreuzprodukt', 'kreuzprodukt', 3],
  ['2', '2.8 Spatprodukt', 'kreuzprodukt', 2],
  ['2', '2.9 Geraden', 'geraden', 2],
  ['2', '2.9 Ebenen', 'ebenen', 3],
  ['2', '2.10 Komplexe Zahlen', 'komplex', 14],
  ['3', '3.1 Lineare Gleichungssysteme', 'interpolation', 2],
  ['3', '3.2 Matrizen', 'abbildung', 3],
  ['3', '3.2 Matrixmultiplikation', 'matmul', 3],
  ['3', '3.2.1 Spezielle Matrizen', 'abbildung', 4],
  ['3', '3.3 Inverse, Rang, Lösbarkeit', 'loesbarkeit', 8],
  ['3', '3.4 Gauß-Verfahren', 'gauss', 4],
  ['3', '3.5 Determinanten', 'determinante', 8],
  ['3', '3.6 Eigenwerte und Eigenvektoren', 'eigenwerte', 10],
  ['3', '3.7 Ausgleichsrechnung', 'ausgleich', 3],
  ['3', '3.8 Iterative Verfahren', 'iteration', 6],
  ['4', '4.1 Abbildungen', 'abbildungen', 4],
  ['4', '4.1 Umkehrfunktion', 'umkehrfunktion', 3],
  ['4', '4.2 Parabel', 'parabel', 2],
  ['4', '4.3 Polynome und Horner', 'horner', 3],
  ['4', '4.3.2 Newton-Interpolation', 'newtoninterpolation', 3],
  ['4', '4.4 Gebrochenrationale Funktionen', 'gebrochenrational', 4],
  ['4', '4.5 Trigonometrische Funktionen', 'einheitskreis', 6],
  ['4', '4.7 Exponential- und Logarithmusfunktion', 'explog', 3],
  ['4', '4.8 Hyperbelfunktionen', 'hyperbolisch', 2],
  ['5', '5.1 Folgen', 'folgen', 6],
  ['5', '5.2 Reihen', 'reihen', 6],
  ['5', '5.3 Grenzwerte von Funktionen', 'funktionsgrenzwert', 2],
  ['5', '5.4 Stetigkeit', 'stetigkeit', 4],
  ['6', '6.1 Ableitung', 'ableitung', 2],
  ['6', '6.1 Ableitungsregeln', 'ableitungsfunktion', 3],
  ['6', '6.2 Kurvendiskussion', 'extremwerte', 4],
  ['6', '6.2 Mittelwertsatz', 'mittelwertsatz', 2],
  ['6', "6.2 Regel von de l'Hospital", 'lhospital', 2],
  ['6', '6.3 Taylor', 'taylor', 4],
  ['6', '6.4 Newton-Verfahren', 'newton', 2],
  ['7', '7.1 Riemann-Integral', 'riemann', 4],
  ['7', '7.1 Hauptsatz', 'hauptsatz', 2],
  ['7', '7.2 Integrationsmethoden', 'integrationsmethoden', 4],
  ['7', '7.3 Uneigentliche Integrale', 'uneigentlich', 2],
  ['7', '7.5 Numerische Integration', 'numerisch', 2],
  ['7', '7.6 Kurven', 'kurven', 3],
  ['7', '7.6.4 Rotationskörper', 'rotation', 1],
  ['7', '7.6.5 Schwerpunkt', 'schwerpunkt', 1],
  ['8', '8.1 Stetigkeit im ℝⁿ', 'mehrdimstetig', 2],
  ['8', '8.2 Partielle Ableitungen und Gradient', 'gradient', 4],
  ['8', '8.3 Tangentialebene', 'tangentialebene', 2],
  ['8', '8.4 Newton-Verfahren im ℝⁿ', 'newton2d', 2],
  ['8', '8.5 Fehlerrechnung', 'fehlerrechnung', 2],
  ['8', '8.6 Extremwerte', 'extrema2d', 3],
  ['8', '8.8 Doppelintegrale', 'doppelintegral', 3],
  ['8', '8.8.3 Koordinatentransformation', 'koordinaten', 3],
  ['8', '8.8.5 Kurvenintegrale', 'kurvenintegral', 4],
  ['8', '8.8.6 Green und Gauß in der Ebene', 'greengauss', 3],
  ['8', '8.8.7 Integralsätze im Raum', 'integralsaetze3d', 3],
];

// Every control word the typesetter is known to support for course texts.
const controlWords = new Set(
  (
    'Big Delta Leftrightarrow Phi Rightarrow alpha approx arccos arcsin arctan arg bar begin beta big ' +
    'cap cdot cdots chi circ cos cosh cot cup ddot deg delta det dfrac dim dot dots emptyset end exists ' +
    'exp forall frac gamma ge gt hat iiint iint in inf infty int kappa lambda langle lceil le left lfloor ' +
    'lim ln log lt mathbb mathbf mathrel mathrm max mid min mp mu nabla ne neq not notin oint operatorname ' +
    'overline parallel partial pi pm prod psi qquad quad rangle rceil rfloor rho right setminus sigma sin ' +
    'sinh sqrt subset subseteq sum sup tan tanh text tfrac times to top varepsilon varphi xi'
  ).split(' '),
);
const controlSymbols = new Set(['\\,', '\\ ', '\\{', '\\}', '\\|', '\\\\']);
const matrixEnvironments = new Set(['pmatrix', 'smallmatrix']);

const cardLines = deckText.split('\n').filter((line) => !/^\s*#(?!#)/.test(line));
const formulas = cardLines.flatMap((line) =>
  [...line.matchAll(/\\\((.*?)\\\)/g)].map((match) => match[1]),
);

describe('the built-in deck', () => {
  it('holds every section with its chapter, anchor and card count, in deck order', () => {
    const seen: [string, string, string, number][] = [];
    for (const card of builtinCards) {
      const last = seen.at(-1);
      if (last && last[1] === card.sec) last[3] += 1;
      else seen.push([card.ch, card.sec, card.link, 1]);
    }
    expect(seen).toEqual(sections);
    expect(builtinCards).toHaveLength(241);
  });

  it('has the chapter totals of the course', () => {
    const perChapter = ['1', '2', '3', '4', '5', '6', '7', '8'].map(
      (ch) => builtinCards.filter((card) => card.ch === ch).length,
    );
    expect(perChapter).toEqual([26, 47, 51, 30, 18, 19, 19, 31]);
  });

  it('opens with the seven comment lines that document the format', () => {
    expect(deckText.split('\n').slice(0, 8)).toEqual([
      '# Karteikarten zu Kapitel 1-8 (Mathematische Grundlagen)',
      '# Format:  ## Kapitel | Abschnitt | Sprungmarke der Visualisierung',
      '#          Q: Frage (darf mehrzeilig sein)',
      '#          A: Antwort; jede weitere Zeile wird ein Absatz, Zeilen mit "- " werden zu einer Liste.',
      String.raw`# Karten sind durch Leerzeilen getrennt. Formeln in TeX zwischen \( und \).`,
      '# Achtung: Die Karten-ID ergibt sich aus Abschnitt + Position (z. B. "2.7 Kreuzprodukt#2").',
      '# Neue Karten am Ende eines Abschnitts anhängen, damit gespeicherter Fortschritt passt.',
      '',
    ]);
  });

  it('reads every question block as a card', () => {
    expect(cardLines.filter((line) => line.startsWith('Q:'))).toHaveLength(builtinCards.length);
  });

  it('gives every card a unique id that matches its section and position', () => {
    expect(new Set(builtinCards.map((card) => card.id)).size).toBe(builtinCards.length);
    const topicIds = new Set(courseChapters.flatMap((chapter) => chapter.topics.map((t) => t.id)));
    for (const card of builtinCards) {
      expect(card.id).toMatch(
        new RegExp(`^${card.sec.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}#\\d+$`),
      );
      expect(topicIds, card.id).toContain(card.link);
    }
  });

  it('keeps the two quoted cross-product cards', () => {
    const byId = new Map(builtinCards.map((card) => [card.id, card]));
    expect(byId.get('2.7 Kreuzprodukt#1')).toMatchObject({
      q: String.raw`Wie lautet das Kreuzprodukt \(\mathbf x\times\mathbf y\) im \(\mathbb R^3\)?`,
      a: String.raw`<p>\(\mathbf x\times\mathbf y=\begin{pmatrix}x_2y_3-x_3y_2\\x_3y_1-x_1y_3\\x_1y_2-x_2y_1\end{pmatrix}\)</p><p>Merkhilfe: Die Indizes laufen zyklisch 2-3, 3-1, 1-2.</p>`,
    });
    expect(byId.get('2.7 Kreuzprodukt#2')).toMatchObject({
      ch: '2',
      sec: '2.7 Kreuzprodukt',
      link: 'kreuzprodukt',
      q: String.raw`Was bedeutet \(\mathbf x\times\mathbf y\) geometrisch?`,
      a:
        '<ul>' +
        String.raw`<li>steht senkrecht auf x und y: \(\mathbf x\cdot(\mathbf x\times\mathbf y)=0\)</li>` +
        String.raw`<li>Länge = Fläche des Parallelogramms: \(\|\mathbf x\times\mathbf y\|=\|\mathbf x\|\|\mathbf y\||\sin\varphi|\)</li>` +
        '<li>Richtung nach der Rechte-Hand-Regel</li></ul>',
    });
  });

  it('uses no markup but <b> and no character references', () => {
    const tags = cardLines.flatMap((line) => line.match(/<[^>]*>?/g) ?? []);
    expect(new Set(tags)).toEqual(new Set(['<b>', '</b>']));
    expect(cardLines.filter((line) => /&[a-z#]\w*;/.test(line))).toEqual([]);
  });

  it('writes inline TeX only, with balanced delimiters', () => {
    for (const line of cardLines) {
      const delimiters = (line.match(/\\[()[\]]/g) ?? []).join('');
      expect(delimiters, line).toMatch(/^(\\\(\\\))*$/);
      expect(line, line).not.toContain('$');
    }
  });

  it('writes comparisons in TeX as \\lt and \\gt', () => {
    expect(formulas.filter((tex) => /[<>]/.test(tex))).toEqual([]);
  });

  it('uses only control words, symbols and environments the typesetter supports', () => {
    // One pass, so that the row break "\\" is not read as the start of a control word.
    const tokens = new Set(
      formulas.flatMap((tex) => tex.match(/\\(?:[A-Za-z]+|[^A-Za-z])/g) ?? []),
    );
    const unknown = [...tokens].filter((token) =>
      /^\\[A-Za-z]/.test(token) ? !controlWords.has(token.slice(1)) : !controlSymbols.has(token),
    );
    expect(unknown).toEqual([]);
    const environments = formulas.flatMap((tex) => [...tex.matchAll(/\\(?:begin|end)\{(\w+)\}/g)]);
    expect(environments.filter((match) => !matrixEnvironments.has(match[1]))).toEqual([]);
  });
});
