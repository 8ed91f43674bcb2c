// The built-in deck. Card ids are section label plus position, so cards are only ever appended.
export const deckText = String.raw`# Karteikarten zu Kapitel 1-8 (Mathematische Grundlagen)
# Format:  ## Kapitel | Abschnitt | Sprungmarke der Visualisierung
#          Q: Frage (darf mehrzeilig sein)
#          A: Antwort; jede weitere Zeile wird ein Absatz, Zeilen mit "- " werden zu einer Liste.
# Karten sind durch Leerzeilen getrennt. Formeln in TeX zwischen \( und \).
# Achtung: Die Karten-ID ergibt sich aus Abschnitt + Position (z. B. "2.7 Kreuzprodukt#2").
# Neue Karten am Ende eines Abschnitts anhängen, damit gespeicherter Fortschritt passt.
`;
