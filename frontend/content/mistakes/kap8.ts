// Typical mistakes of chapter 8, in topic order; each names the error and its correct form.
export const mistakes8: Record<string, string[]> = {
  mehrdimstetig: [String.raw`TODO`],
  gradient: [String.raw`TODO`],
  tangentialebene: [String.raw`TODO`],
  newton2d: [String.raw`TODO`],
  fehlerrechnung: [String.raw`TODO`],
  extrema2d: [String.raw`TODO`],
  ausgleich2: [String.raw`TODO`],
  doppelintegral: [String.raw`TODO`],
  koordinaten: [String.raw`TODO`],
  kurvenintegral: [String.raw`TODO`],
  greengauss: [String.raw`TODO`],
  integralsaetze3d: [String.raw`TODO`],
};
