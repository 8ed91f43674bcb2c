// Typical mistakes of chapter 7, in topic order; each names the error and its correct form.
export const mistakes7: Record<string, string[]> = {
  riemann: [String.raw`TODO`],
  hauptsatz: [String.raw`TODO`],
  integrationsmethoden: [String.raw`TODO`],
  uneigentlich: [String.raw`TODO`],
  numerisch: [String.raw`TODO`],
  kurven: [String.raw`TODO`],
  rotation: [String.raw`TODO`],
  schwerpunkt: [String.raw`TODO`],
};
