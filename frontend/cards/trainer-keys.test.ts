import { afterEach, describe, expect, it } from 'vitest';
import { trainerCommand, type KeyPress } from './trainer-keys';

document.body.innerHTML = `
  <main>
    <div class="card" role="button" tabindex="0"><a href="#x">Visualisierung</a></div>
    <button>Gewusst</button><textarea></textarea><input type="search"><p>Text</p>
  </main>
  <dialog><textarea></textarea><button>Speichern</button></dialog>`;
const at = (selector: string) => document.querySelector(selector)!;

const press = (key: string, target: Element | null, mods: Partial<KeyPress> = {}): KeyPress => ({
  key,
  ctrlKey: false,
  altKey: false,
  metaKey: false,
  target,
  ...mods,
});

afterEach(() => at('dialog').removeAttribute('open'));

describe('trainerCommand', () => {
  it.each([
    ['Space on the page', ' ', 'p', false, 'flip'],
    ['Enter on the page', 'Enter', 'body', true, 'flip'],
    ['Space on a button runs the button', ' ', 'button', false, null],
    ['Space on the card runs the card', ' ', '.card', false, null],
    ['Enter on the link inside the card', 'Enter', '.card a', true, null],
    ['1 while flipped', '1', 'p', true, 'again'],
    ['left arrow while flipped', 'ArrowLeft', 'button', true, 'again'],
    ['2 while flipped', '2', 'p', true, 'known'],
    ['right arrow while flipped', 'ArrowRight', '.card', true, 'known'],
    ['2 on the question side', '2', 'p', false, null],
    ['1 in the note editor', '1', 'main textarea', true, null],
    ['Space in the search field', ' ', 'input', false, null],
    ['2 in the own-card dialog', '2', 'dialog textarea', true, null],
    ['another key', 'x', 'p', true, null],
  ])('%s', (_case, key, selector, flipped, command) => {
    expect(trainerCommand(press(key, at(selector)), flipped)).toBe(command);
  });

  it.each([['ctrlKey'], ['altKey'], ['metaKey']])('does nothing with %s held', (mod) => {
    expect(trainerCommand(press('2', at('p'), { [mod]: true }), true)).toBeNull();
    expect(trainerCommand(press(' ', at('p'), { [mod]: true }), false)).toBeNull();
  });

  it('does nothing while a dialog is open, wherever the focus is', () => {
    at('dialog').setAttribute('open', '');
    expect(trainerCommand(press('2', at('body')), true)).toBeNull();
  });
});
