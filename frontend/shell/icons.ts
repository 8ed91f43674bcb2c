// The symbols of buttons and links, drawn as line icons on a 16 × 16 grid. They ship with the
// program, so they look the same on every machine, also on one without an emoji font. Each keeps
// the character it stands for, which stays in the text for assistive technology and searches.

export interface IconShape {
  /** The character the icon replaces ("📝"); it stays in the accessible text. */
  readonly symbol: string;
  /** Path data, stroked with the text colour. */
  readonly paths: readonly string[];
}

export const icons = {
  /** Own note: a notepad with a pencil. */
  note: {
    symbol: '📝',
    paths: [
      'M8.5 2.5H4a1 1 0 0 0-1 1v9a1 1 0 0 0 1 1h8a1 1 0 0 0 1-1V8',
      'M5.5 10.5h2.5',
      'M12 2l2 2-5.5 5.5-2.6.6.6-2.6z',
    ],
  },
  /** Page of the lecture script: a sheet with a folded corner and lines of text. */
  script: {
    symbol: '📄',
    paths: [
      'M9.5 1.5h-5a1 1 0 0 0-1 1v11a1 1 0 0 0 1 1h7a1 1 0 0 0 1-1v-9z',
      'M9.5 1.5v3h3',
      'M5.75 8h4.5M5.75 10.75h4.5',
    ],
  },
  /** Exercises: a pencil. */
  exercises: {
    symbol: '✎',
    paths: ['M11 2.25l2.75 2.75-8 8-3.5.75.75-3.5z', 'M9.5 3.75l2.75 2.75'],
  },
  /** Back to the start: an arrow turning anticlockwise. */
  reset: {
    symbol: '↺',
    paths: ['M2.5 2.75v3.5H6', 'M3.1 10a5.25 5.25 0 1 0 .35-4.2L2.5 6.25'],
  },
  /** Settings: a gear. */
  settings: {
    symbol: '⚙',
    paths: [
      'M14.53 7.07v1.86l-1.69.31-.54 1.31.98 1.41-1.32 1.32-1.41-.98-1.31.54-.31 1.69H7.07l-.31-1.69-1.31-.54-1.41.98-1.32-1.32.98-1.41-.54-1.31-1.69-.31V7.07l1.69-.31.54-1.31-.98-1.41 1.32-1.32 1.41.98 1.31-.54.31-1.69h1.86l.31 1.69 1.31.54 1.41-.98 1.32 1.32-.98 1.41.54 1.31z',
      'M10.25 8a2.25 2.25 0 1 1-4.5 0 2.25 2.25 0 1 1 4.5 0z',
    ],
  },
  /** To the first step: a bar and a triangle pointing left. */
  first: {
    symbol: '⏮',
    paths: ['M3.5 3.5v9', 'M12.5 3.5v9L6 8z'],
  },
  /** To the last step: a triangle pointing right and a bar. */
  last: {
    symbol: '⏭',
    paths: ['M12.5 3.5v9', 'M3.5 3.5v9L10 8z'],
  },
  /** Search: a magnifying glass. */
  search: {
    symbol: '⌕',
    paths: ['M11 6.75a4.25 4.25 0 1 1-8.5 0 4.25 4.25 0 1 1 8.5 0z', 'M9.9 9.9l3.85 3.85'],
  },
  /** A document that is missing: a closed padlock. */
  lock: {
    symbol: '🔒',
    paths: [
      'M4.5 7.5h7a1 1 0 0 1 1 1v4.5a1 1 0 0 1-1 1h-7a1 1 0 0 1-1-1V8.5a1 1 0 0 1 1-1z',
      'M5.5 7.5V5a2.5 2.5 0 0 1 5 0v2.5',
    ],
  },
  /** Comments: a speech balloon. */
  comments: {
    symbol: '💬',
    paths: [
      'M3 2.5h10a1 1 0 0 1 1 1v6.5a1 1 0 0 1-1 1H7.5L4.5 13.5V11H3a1 1 0 0 1-1-1V3.5a1 1 0 0 1 1-1z',
    ],
  },
} as const satisfies Record<string, IconShape>;

export type IconName = keyof typeof icons;
