// Modules of the build's course typesetter (tools/typeset-course-plugin.mjs).
declare module 'virtual:typeset-course/*' {
  const texts: import('./chapter-texts').ChapterTexts;
  export default texts;
}
