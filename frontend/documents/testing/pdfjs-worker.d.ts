// The legacy worker module is loaded in tests only, for the handler it defines.
declare module 'pdfjs-dist/legacy/build/pdf.worker.mjs' {
  export const WorkerMessageHandler: unknown;
}
