import { describe, expect, it } from 'vitest';
import { chapterItemRange, itemList, itemRange } from './item-labels';

describe('label builders', () => {
  it.each([
    [
      ['J', 8, 22, [21]],
      [
        'J8',
        'J9',
        'J10',
        'J11',
        'J12',
        'J13',
        'J14',
        'J15',
        'J16',
        'J17',
        'J18',
        'J19',
        'J20',
        'J22',
      ],
    ],
    [
      ['H', 1, 3],
      ['H1', 'H2', 'H3'],
    ],
    [['A', 5, 4], []],
  ] as const)('itemRange(%j)', (args, expected) => {
    const [prefix, first, last, skip] = args as unknown as [string, number, number, number[]?];
    expect(itemRange(prefix, first, last, skip)).toEqual(expected);
  });

  it('numbers a book chapter', () => {
    expect(chapterItemRange(2, 1, 12)).toEqual([
      '2.1',
      '2.2',
      '2.3',
      '2.4',
      '2.5',
      '2.6',
      '2.7',
      '2.8',
      '2.9',
      '2.10',
      '2.11',
      '2.12',
    ]);
  });

  it('splits comma lists and trims each label', () => {
    expect(itemList('3.3, 3.5')).toEqual(['3.3', '3.5']);
    expect(itemList(' I1,I2,   I4 ')).toEqual(['I1', 'I2', 'I4']);
  });
});
