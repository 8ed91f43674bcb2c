// Which keys study the cards. Typing anywhere (the note editor, the own-card dialog, the
// search) and shortcuts with a modifier are never taken for a command.

export type TrainerCommand = 'flip' | 'again' | 'known';

export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  altKey: boolean;
  metaKey: boolean;
  target: EventTarget | null;
}

const TYPING = 'input, select, textarea, [contenteditable]';
/** Elements whose own action Space and Enter already run. */
const CONTROLS = 'button, a, summary, [role="button"]';

export function trainerCommand(press: KeyPress, flipped: boolean): TrainerCommand | null {
  if (press.ctrlKey || press.altKey || press.metaKey) return null;
  const target = press.target instanceof Element ? press.target : null;
  if (target?.closest(TYPING) || target?.closest('dialog')) return null;
  // Focus may sit outside a dialog that is open (a click on its backdrop): it still owns the keys.
  if (target?.ownerDocument.querySelector('dialog[open]')) return null;
  switch (press.key) {
    case ' ':
    case 'Enter':
      return target?.closest(CONTROLS) ? null : 'flip';
    case '1':
    case 'ArrowLeft':
      return flipped ? 'again' : null;
    case '2':
    case 'ArrowRight':
      return flipped ? 'known' : null;
    default:
      return null;
  }
}
