// Typical mistakes of chapter 6, in topic order; each names the error and its correct form.
export const mistakes6: Record<string, string[]> = {
  ableitung: [String.raw`TODO`],
  ableitungsfunktion: [String.raw`TODO`],
  extremwerte: [String.raw`TODO`],
  mittelwertsatz: [String.raw`TODO`],
  lhospital: [String.raw`TODO`],
  taylor: [String.raw`TODO`],
  newton: [String.raw`TODO`],
};
