export type ChapterId = 'kap1' | 'kap2' | 'kap3' | 'kap4' | 'kap5' | 'kap6' | 'kap7' | 'kap8';

/** Lower-case ASCII letters and digits, unique across the course and never a chapter id. */
export type TopicId = string;

export interface Topic {
  id: TopicId;
  /** Name of the widget component; absent only where a topic has no drawing. */
  widget?: string;
  /** Script section(s): "2.10", "2.7 · 2.8" or "7.6.1–7.6.3". */
  sec: string;
  title: string;
  nav: string;
  /** HTML with TeX, ending in the "Merke" box. */
  explain: string;
}

export interface Chapter {
  id: ChapterId;
  title: string;
  small?: string;
  nav: string;
  /** One or two sentences of inline HTML with TeX. */
  lead: string;
  topics: Topic[];
}
