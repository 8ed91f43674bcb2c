// Where PDF.js comes from in the app: the library module and its worker script from the build's
// assets, its standard fonts and image decoders from the copies under "vendor/pdfjs". Nothing is
// fetched from elsewhere. Tests in Node swap this module for the library's Node build.
import { asset } from '$app/paths';

export type PdfLibrary = typeof import('pdfjs-dist');

/** The folder of a served file, with its trailing "/": PDF.js appends file names to it. */
export function folderOf(fileAddress: string): string {
  return fileAddress.slice(0, fileAddress.lastIndexOf('/') + 1);
}

export const pdfJsAssets = {
  library: (): Promise<PdfLibrary> => import('pdfjs-dist'),
  workerSrc: async (): Promise<string> =>
    (await import('pdfjs-dist/build/pdf.worker.min.mjs?url')).default,
  // Each folder is named through one of its files, so it resolves under the relative base.
  standardFontDataUrl: (): string => folderOf(asset('/vendor/pdfjs/standard_fonts/FoxitSerif.pfb')),
  wasmUrl: (): string => folderOf(asset('/vendor/pdfjs/wasm/openjpeg.wasm')),
};
