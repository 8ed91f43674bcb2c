import { describe, expect, it } from 'vitest';
import { keepPunctuationWithFormulas } from './formula-punctuation';

/** A paragraph as MathJax leaves it: every "$…$" of the source stands for one typeset formula. */
function typesetParagraph(source: string, display = false): HTMLElement {
  const p = document.createElement('p');
  p.innerHTML = source.replace(
    /\$(.*?)\$/g,
    (_, tex) => `<mjx-container${display ? ' display="true"' : ''}>${tex}</mjx-container>`,
  );
  return p;
}

/** The paragraph with each formula as $…$ and each unbreakable run as […]. */
function shape(p: HTMLElement): string {
  return p.innerHTML
    .replace(/<span class="formula-run">(.*?)<\/span>/g, '[$1]')
    .replace(/<mjx-container[^>]*>(.*?)<\/mjx-container>/g, '$$$1$$');
}

describe('keepPunctuationWithFormulas', () => {
  it.each([
    ['full stop and next sentence', 'Also $m=0$. Mit $m$ …', 'Also [$m=0$.] Mit $m$ …'],
    ['colon before the next formula', 'Es gilt $z$: $(2+i)$', 'Es gilt [$z$:] $(2+i)$'],
    ['several marks', 'gleich $x$), sonst', 'gleich [$x$),] sonst'],
    ['hyphen of a compound word', 'die $x$-Achse', 'die [$x$-]Achse'],
    ['opening bracket and quotation', 'Term („$a$“)', 'Term [(„$a$“)]'],
    ['two formulas against one comma', '$a$,$b$.', '[$a$,][$b$.]'],
    ['nothing touching the formula', 'mit $a$ und $b$ gilt', 'mit $a$ und $b$ gilt'],
    ['mark after a space', 'mit $a$ . Ende', 'mit $a$ . Ende'],
  ])('%s', (_, source, expected) => {
    const p = typesetParagraph(source);
    keepPunctuationWithFormulas([p]);
    expect(shape(p)).toBe(expected);
    expect(p.textContent).toBe(source.replace(/\$/g, ''));
  });

  it('leaves displayed formulas alone and does nothing the second time', () => {
    const display = typesetParagraph('$x$.', true);
    keepPunctuationWithFormulas([display]);
    expect(shape(display)).toBe('$x$.');

    const p = typesetParagraph('Also $m=0$.');
    keepPunctuationWithFormulas([p]);
    keepPunctuationWithFormulas([p]);
    expect(shape(p)).toBe('Also [$m=0$.]');
  });
});
