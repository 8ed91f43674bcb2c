/**
 * The only names stored: the storage names of the lecture script and the exercise sheet.
 * Anything else never reaches a file path on the host or in the browser's storage.
 */
export const DOCUMENT_STORAGE_NAMES: readonly string[] = ['skript.pdf', 'uebungen-et.pdf'];

export function isDocumentStorageName(name: string): boolean {
  return DOCUMENT_STORAGE_NAMES.includes(name);
}

export function refuseUnknownName(name: string): Promise<never> {
  return Promise.reject(new Error(`not a document storage name: ${JSON.stringify(name)}`));
}
