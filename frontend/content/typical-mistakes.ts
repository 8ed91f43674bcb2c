import { mistakes1 } from './mistakes/kap1';
import { mistakes2 } from './mistakes/kap2';
import { mistakes3 } from './mistakes/kap3';
import { mistakes4 } from './mistakes/kap4';
import { mistakes5 } from './mistakes/kap5';
import { mistakes6 } from './mistakes/kap6';
import { mistakes7 } from './mistakes/kap7';
import { mistakes8 } from './mistakes/kap8';
import type { TopicId } from './types';

/** Mistake texts per topic in catalogue order; trusted HTML with inline TeX. */
export const typicalMistakes: Readonly<Record<TopicId, readonly string[]>> = {
  ...mistakes1,
  ...mistakes2,
  ...mistakes3,
  ...mistakes4,
  ...mistakes5,
  ...mistakes6,
  ...mistakes7,
  ...mistakes8,
};
