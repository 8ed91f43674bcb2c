// Vite plugin: the course texts of each chapter, typeset at build time (tools/typeset-course.mjs),
// as the module "virtual:typeset-course/<chapter id>", and MathJax's style sheet for them as
// "virtual:typeset-course/mathjax.css". Changing a course text or the MathJax set-up in the dev
// server typesets again.
import { courseTypesetter } from './typeset-course.mjs';

const PREFIX = 'virtual:typeset-course/';
const RESOLVED = `\0${PREFIX}`;
const STYLES = 'mathjax.css';
/** Sources whose change alters what the typesetter gives. */
const INPUTS = /\/frontend\/(content\/|viz\/mathjax-config\.ts$|viz\/formula-punctuation\.ts$)/;

/** @returns {import('vite').Plugin} */
export function typesetCourse() {
  /** @type {ReturnType<typeof courseTypesetter> | undefined} */
  let typesetter;
  return {
    name: 'zahlenhain-typeset-course',
    resolveId(id) {
      return id.startsWith(PREFIX) ? RESOLVED + id.slice(PREFIX.length) : undefined;
    },
    async load(id) {
      if (!id.startsWith(RESOLVED)) return undefined;
      typesetter ??= courseTypesetter();
      const course = await typesetter;
      const name = id.slice(RESOLVED.length);
      if (name === STYLES) return course.styles;
      if (!course.chapterIds.includes(name)) return undefined;
      return `export default ${JSON.stringify(course.chapter(name))};\n`;
    },
    handleHotUpdate({ file, server }) {
      if (!INPUTS.test(file)) return;
      typesetter = undefined;
      for (const module of server.moduleGraph.idToModuleMap.values()) {
        if (module.id?.startsWith(RESOLVED)) server.moduleGraph.invalidateModule(module);
      }
    },
  };
}
